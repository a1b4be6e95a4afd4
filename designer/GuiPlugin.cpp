/*
 * Answers Qt Designer from two strings settled at construction: the class name and the form
 * snippet built around it. The other answers are constants, apart from the flag that initialize()
 * sets.
 */
#include "GuiPlugin.h"

#include <QtGui/QIcon>

GuiPlugin::GuiPlugin(const QString &name, const QString &extraXml)
    : m_name(name)
    , m_initialized(false)
{
    // The new widget is named after its class with a lower-case first letter.
    QString objectName = name;
    // Indexing the first character needs at least one, so an empty name skips this.
    if (!objectName.isEmpty())
        objectName[0] = objectName.at(0).toLower();
    // "Tovalin::CLabel" gives the object name "tovalin::CLabel"; extraXml lands after the widget
    // element, inside ui.
    m_domXml = QStringLiteral("<ui language=\"c++\"><widget class=\"") + name + QStringLiteral("\" name=\"")
        + objectName + QStringLiteral("\"/>") + extraXml + QStringLiteral("</ui>");
}

GuiPlugin::~GuiPlugin() = default;

QString GuiPlugin::name() const
{
    return m_name;
}

QString GuiPlugin::group() const
{
    return QStringLiteral("Gui Controls");
}

QString GuiPlugin::toolTip() const
{
    return QString();
}

QString GuiPlugin::whatsThis() const
{
    return QString();
}

QIcon GuiPlugin::icon() const
{
    return QIcon();
}

bool GuiPlugin::isContainer() const
{
    return false;
}

bool GuiPlugin::isInitialized() const
{
    return m_initialized;
}

void GuiPlugin::initialize(QDesignerFormEditorInterface *)
{
    if (!m_initialized)
        m_initialized = true;
}

QString GuiPlugin::domXml() const
{
    return m_domXml;
}

QString GuiPlugin::codeTemplate() const
{
    return QString();
}
