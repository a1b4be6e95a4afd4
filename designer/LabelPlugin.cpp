/*
 * Supplies the shared entry with the label's qualified class name, its header and a new instance
 * reading "TextLabel".
 */
#include "LabelPlugin.h"

#include "Label/Label.h"

CLabelPlugin::CLabelPlugin(QObject *parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("Tovalin::CLabel"), QString())
{
}

QString CLabelPlugin::includeFile() const
{
    return QStringLiteral("Label/Label.h");
}

QWidget *CLabelPlugin::createWidget(QWidget *parent)
{
    return new Tovalin::CLabel(QStringLiteral("TextLabel"), parent);
}
