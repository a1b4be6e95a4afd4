/*
 * Hosts content in a frameless tool window and ties the window to an optional shader. The form
 * made by setupUi supplies the title strip, the close button and the content layout; ResetLayout
 * brings that layout in line with the stored content widget and margins. Shader and content are
 * held in QPointers, which turn null when the object is destroyed elsewhere.
 */
#include "dialogs/FancyContainerWidget.h"

#include "Button/PushButton.h"
#include "dialogs/AutoShadeContainer.h"
#include "dialogs/AutoShader.h"
#include "foundation/IconCaption_p.h"
#include "foundation/IconFontLoader.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace Tovalin {

CFancyContainerWidget::CFancyContainerWidget(QWidget *parent, CAutoShader *shader)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(new AutoShadeContainer)
    , m_shader(shader)
{
    m_ui->setupUi(this);
    m_contentWidget = m_ui->ptr_content_widget;
    // Needs the form and m_contentWidget, so it follows both.
    ResetLayout();
    if (shader)
        shader->SetAutoShadeWidget(this);
    retranslate();
    connect(m_ui->ptr_btn_close, &QPushButton::clicked, this, &CFancyContainerWidget::OnCloseBtnClicked);
}

CFancyContainerWidget::~CFancyContainerWidget()
{
    delete m_ui;
}

void CFancyContainerWidget::SetAutoShader(CAutoShader *shader)
{
    m_shader = shader;
    if (shader)
        shader->SetAutoShadeWidget(this);
}

CAutoShader *CFancyContainerWidget::GetAutoShader() const
{
    return m_shader.data();
}

QWidget *CFancyContainerWidget::GetUiWidget() const
{
    return m_ui->ptr_content_widget;
}

void CFancyContainerWidget::SetCloseBtnVisible(bool visible)
{
    // Acts on the whole title widget, not on the button alone.
    m_ui->ptr_title_widget->setVisible(visible);
}

// Top comes before left here, unlike in Qt's setContentsMargins: 1, 2, 3, 4 is passed on as 2, 1,
// 3, 4.
void CFancyContainerWidget::SetContentMargin(int top, int left, int right, int bottom)
{
    m_top = top;
    m_left = left;
    m_right = right;
    m_bottom = bottom;
    m_ui->ptr_content_layout->setContentsMargins(m_left, m_top, m_right, m_bottom);
}

void CFancyContainerWidget::SetContentWidget(QWidget *widget)
{
    // removeWidget only takes the old replacement out of the layout. It is neither hidden nor
    // deleted, which is left to the caller.
    if (m_contentWidget && m_contentWidget != m_ui->ptr_content_widget)
        m_ui->ptr_content_layout->removeWidget(m_contentWidget);
    m_contentWidget = widget;
    ResetLayout();
}

void CFancyContainerWidget::ResetLayout()
{
    // indexOf is negative for a widget the layout does not hold, so repeated calls add nothing
    // twice. With null content just the margins are applied.
    if (m_contentWidget && m_ui->ptr_content_layout->indexOf(m_contentWidget) < 0)
        m_ui->ptr_content_layout->addWidget(m_contentWidget);
    m_ui->ptr_content_layout->setContentsMargins(m_left, m_top, m_right, m_bottom);
}

void CFancyContainerWidget::OnCloseBtnClicked()
{
    close();
}

void CFancyContainerWidget::retranslate()
{
    RenewIconCaption(m_ui->ptr_btn_close, 0xE6E7, false, staticMetaObject, QT_TR_NOOP("Close"));
}

void CFancyContainerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
