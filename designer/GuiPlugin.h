#pragma once

#include <QtCore/QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What every widget entry of the plugin answers Qt Designer: the class name
// (namespace included), the widget box group and the form snippet; the
// entries add their header and how to create the widget.
class GuiPlugin : public QDesignerCustomWidgetInterface
{
public:
    GuiPlugin(const QString &name, const QString &extraXml);
    ~GuiPlugin() override;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    QString m_name;
    QString m_domXml;
    bool m_initialized;
};
