/*
 * Draws one picture cell and passes its mouse events on as signals. The PutPicture overloads store
 * a picture, with or without a serial number and file, and every paint runs through paintPicture,
 * which takes its target from pictureRect and its pixmap from scaledPicture or, in animation
 * state, from the shared placeholder. The full picture and its scaled copy are kept side by side,
 * so whatever replaces the first empties the second. Size and caption should be in place before a
 * file is read at cell size, because pictureRect depends on both.
 */
#include "pictures/PicLabel.h"

#include "foundation/TargetPath.h"

#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>

namespace Tovalin {

namespace {
const char kPlaceholder[] = ":/VornDesk/Pictrue/Images/Public/Control/Pictrue/ImportStream.png";
constexpr int kBadge = 44;
constexpr int kCaptionHeight = 20;

// The placeholder at one cell size, shared by every cell showing it.
QPixmap scaledPlaceholder(const QSize &size)
{
    const QString key = QStringLiteral("Tovalin::CPicLabel placeholder %1x%2").arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(QLatin1String(kPlaceholder));
    // A failed load is not cached, so the next paint tries the resource again.
    if (pixmap.isNull())
        return pixmap;
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
} // namespace

CPicLabel::CPicLabel(QWidget *parent)
    : CPicLabel(2, 2, 2, 2, parent)
{
}

CPicLabel::CPicLabel(int left, int top, int right, int bottom, QWidget *parent)
    : CPicBaseLabel(parent)
    , m_colorSel(255, 255, 0)
    , m_iLeftMargin(left)
    , m_iTopMargin(top)
    , m_iRightMargin(right)
    , m_iBottomMargin(bottom)
{
    // A missing file leaves the default picture null.
    const QString path = DefaultPicturePath();
    if (QFile::exists(path))
        m_pixPicture.load(path);
}

CPicLabel::~CPicLabel() = default;

QString CPicLabel::DefaultPicturePath()
{
    return GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"));
}

void CPicLabel::PutPicture(unsigned int uLsh, QString strPath)
{
    m_uLsh = uLsh;
    // Hosts hand in Windows paths: look for and read the file with
    // slashes, which every platform takes.
    const QString file = QString(strPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A missing file leaves the earlier path and picture in place, under the new serial number.
    if (QFile::exists(file)) {
        m_strPath = strPath;
        // Read past the pixmap cache: each capture is read once, and
        // caching it would only push out the shared small pictures.
        QImageReader reader(file);
        if (m_bLoadAtCellSize) {
            // Decoded straight at the painted size, as far as the format
            // allows: far less work and memory than the whole capture.
            const QSize full = reader.size();
            const QSize shown = pictureRect().size();
            // Both sides must be larger, so decoding never enlarges: a 1920x1080 file in a 100x80
            // cell with margins of 2 is read at 96x76. An unknown size is reported as invalid,
            // fails the test, and the file is read whole.
            if (full.width() > shown.width() && full.height() > shown.height() && !shown.isEmpty())
                reader.setScaledSize(shown);
        }
        m_pixPicture = QPixmap::fromImage(reader.read());
        m_pixScaled = QPixmap();
    }
    updateShown();
}

void CPicLabel::PutPicture(unsigned int uLsh, const QPixmap &pixmap)
{
    m_uLsh = uLsh;
    PutPicture(pixmap);
    updateShown();
}

void CPicLabel::PutPicture(const QPixmap &pixmap)
{
    m_pixPicture = pixmap;
    m_pixScaled = QPixmap();
    // A null pixmap empties the cell without shrinking it to nothing; the buffered list drops
    // pictures this way.
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void CPicLabel::SetLoadAtCellSize(bool bOn)
{
    m_bLoadAtCellSize = bOn;
}

QPixmap CPicLabel::GetPixmap() const
{
    return m_pixPicture;
}

void CPicLabel::SetBackgroundPixmap(const QPixmap &pixmap)
{
    m_pixBackground = pixmap;
}

void CPicLabel::SetSelColor(const QColor &color)
{
    m_colorSel = color;
}

QColor CPicLabel::GetSelColor() const
{
    return m_colorSel;
}

void CPicLabel::SetSelected(bool bSelected)
{
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    updateShown();
}

void CPicLabel::SetTips(const QString &text)
{
    setToolTip(text);
}

void CPicLabel::SetText(const QString &text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    SetTips(text);
}

void CPicLabel::SetAnimationState(int iState)
{
    CPicBaseLabel::SetAnimationState(iState);
}

void CPicLabel::paintPicture()
{
    QPainter painter(this);
    painter.save();
    if (m_bSelected)
        painter.setPen(QPen(m_colorSel, 2.5));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, width() - 1.2, height() - 1.5));

    const QRect target = pictureRect();
    if (!m_strText.isEmpty()) {
        const QString caption = fontMetrics().elidedText(m_strText, Qt::ElideRight, width());
        painter.setPen(Qt::black);
        painter.setFont(font());
        // In a cell 100 high the picture covers rows 5 to 79, and the caption starts at row 79.
        painter.drawText(QRect(0, target.bottom(), width(), kCaptionHeight),
                         Qt::AlignHCenter | Qt::TextWordWrap, caption);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);

    if (!m_pixBackground.isNull())
        painter.drawPixmap(target, m_pixBackground.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QPixmap picture = m_bAnimation ? scaledPlaceholder(target.size()) : scaledPicture(target.size());
    if (!picture.isNull())
        painter.drawPixmap(target, picture);
    if (m_bAnimation && !m_pixAnimation.isNull())
        painter.drawPixmap(QRect(width() - kBadge, height() - kBadge, kBadge, kBadge),
                           m_pixAnimation.scaled(kBadge, kBadge));
    painter.restore();
}

QRect CPicLabel::pictureRect() const
{
    // A caption takes the strip below a square picture.
    if (!m_strText.isEmpty()) {
        // The 25 are 5 above the picture and 20 for the caption; the margins are not used here. A
        // 120x100 cell gives a square of 75 at x 22.
        const int side = height() - 25;
        return QRect((width() - side) / 2, 5, side, side);
    }
    return QRect(m_iLeftMargin, m_iTopMargin, width() - m_iRightMargin - m_iLeftMargin,
                 height() - m_iBottomMargin - m_iTopMargin);
}

QPixmap CPicLabel::scaledPicture(const QSize &size)
{
    // Scaled once per picture and size, not at every paint: a list
    // scrolling through captures repaints the same cells over and over.
    if (m_pixPicture.isNull())
        return QPixmap();
    // The cache key changes with the picture's contents, so a new picture is noticed even at the
    // same size; a new caption or cell size shows up as another target size.
    if (m_pixScaled.isNull() || m_iScaledFrom != m_pixPicture.cacheKey() || m_pixScaled.size() != size) {
        m_pixScaled = m_pixPicture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_iScaledFrom = m_pixPicture.cacheKey();
    }
    return m_pixScaled;
}

void CPicLabel::paintEvent(QPaintEvent *event)
{
    // paintPicture's painter ends with that call, before the base class opens its own on the same
    // widget.
    paintPicture();
    QFrame::paintEvent(event);
}

void CPicLabel::mousePressEvent(QMouseEvent *event)
{
    // The base class ignores the press, which sends it on to the parent list, where the selection
    // is made. The cell is still used after the signal, so a handler must not delete it at once.
    emit SignalPicLabelClicked();
    QWidget::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class answers a double click by calling mousePressEvent, so SignalPicLabelClicked
    // follows this signal.
    emit SignalDoubleClicked(m_uLsh);
    QWidget::mouseDoubleClickEvent(event);
}

void CPicLabel::leaveEvent(QEvent *event)
{
    emit SignalLeaveEvent();
    QWidget::leaveEvent(event);
}

} // namespace Tovalin
