/*
 * Shows a text in a frameless, translucent window with a checkable pin button at its upper right.
 * Other methods reach the button through PinButton, which creates it on first use, and the pinned
 * state is kept only as the button's checked state. Each resize places the button again and
 * decides whether there is room to show it, while painting draws the style's background and then a
 * shade strip along the top.
 */
#include "timeslider/ThumbnailWraper.h"

#include "Button/PushButton.h"

#include "ui_ThumbnailWraper.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QStyleOption>

namespace Tovalin {

namespace {
const char kShade[] = ":/Quellex/RemotePlayback/Images/PlayBack/bg_playback_thumbnail_shade.png";
} // namespace

CThumbnailWraper::CThumbnailWraper(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CThumbnailWraper)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("thumbnails_wraper"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The Window flag makes this a top-level window even when it has a parent, and on Windows the
    // translucent background needs the frameless flag.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    PinButton();
    m_ui->ptr_wraper_background_->setStyleSheet(QStringLiteral("QLabel{color: white}"));
}

CThumbnailWraper::~CThumbnailWraper()
{
    // The Ui object is not a QObject, so no parent deletes it; the widgets it points to are
    // children of this window and go with it.
    delete m_ui;
}

// The button is a child of this window, which owns it, so callers must not delete the pointer they
// get.
CPushButton *CThumbnailWraper::PinButton()
{
    if (!m_pPinButton) {
        m_pPinButton = new CPushButton(this);
        m_pPinButton->setObjectName(QStringLiteral("thumbnail_pin"));
        m_pPinButton->setCheckable(true);
        m_pPinButton->setFixedSize(24, 24);
        m_pPinButton->setWindowFlags(Qt::WindowStaysOnTopHint);
    }
    return m_pPinButton;
}

bool CThumbnailWraper::IsPinned()
{
    return PinButton()->isChecked();
}

void CThumbnailWraper::SetPinned(bool pinned)
{
    PinButton()->setChecked(pinned);
    retranslate();
}

void CThumbnailWraper::SetText(const QString &text)
{
    m_ui->ptr_wraper_background_->setText(text);
}

QString CThumbnailWraper::GetText() const
{
    return m_ui->ptr_wraper_background_->text();
}

void CThumbnailWraper::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass with its own paintEvent has to draw this primitive itself, or a
    // style sheet background would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QPixmap shade{QString::fromLatin1(kShade)};
    // The strip is stretched to the window's width but keeps the image's height; if the image
    // cannot be loaded, only the background is drawn.
    if (!shade.isNull())
        painter.drawPixmap(QRect(0, 0, width(), shade.height()), shade);
}

void CThumbnailWraper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CPushButton *pin = PinButton();
    const int spacer = m_ui->ptr_wraper_spliter_->height();
    pin->move(width() - pin->width(), spacer);
    // The button shows only when the height exceeds its own plus the splitter's. With a 24-pixel
    // button and a 4-pixel splitter, a height of 28 hides it and 29 shows it.
    pin->setVisible(event->size().height() > pin->height() + spacer);
}

void CThumbnailWraper::retranslate()
{
    PinButton()->setToolTip(IsPinned() ? tr("fix the thumbnail") : tr("unfix the thumbnail"));
}

void CThumbnailWraper::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
