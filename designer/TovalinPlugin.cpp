#include "TovalinPlugin.h"

#include "LabelPlugin.h"
#include "PushButtonPlugin.h"

TovalinPlugin::TovalinPlugin(QObject *parent)
    : QObject(parent)
{
    // The entries are children of the collection and die with it.
    auto *label = new CLabelPlugin(this);
    auto *button = new CPushButtonPlugin(this);
    m_widgets.append(button);
    m_widgets.append(label);
}

TovalinPlugin::~TovalinPlugin() = default;

QList<QDesignerCustomWidgetInterface *> TovalinPlugin::customWidgets() const
{
    return m_widgets;
}
