#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The collection Qt Designer loads: the push button and the label, in that
// order. moc writes the plugin's entry points, which keep one instance of it
// per process behind a guarded pointer.
class TovalinPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit TovalinPlugin(QObject *parent = nullptr);
    ~TovalinPlugin() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
