/*
 * Builds a page that stacks four demonstrations: a wrapping flow layout, fields with a painted
 * border, panels with a double shadow and a selection band. createLayoutsPage takes the first
 * three from the helpers and the class above it and builds the band in place. The sections share
 * no state. The one link at run time is the check box, which reaches the flow layout through the
 * area widget that createFlowSection returns.
 */
#include "GalleryPage.h"

#include "Button/CheckBox.h"
#include "Button/PushButton.h"
#include "foundation/CustomBorder.h"
#include "foundation/CustomShadowEffect.h"
#include "foundation/FlowLayout.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/RubberBand.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The mark is looked up on each call, and the fallback steps in when the result is invalid. As
// BorderSample calls this while painting, a changed mark shows at the next repaint.
QColor markOr(const QString &mark, const QColor &fallback)
{
    const QColor colour = GetMarkColor(mark);
    return colour.isValid() ? colour : fallback;
}

// A field whose border colour follows hover and focus, as the edits do.
class BorderSample : public QFrame
{
public:
    explicit BorderSample(const QString &text, int radius, QWidget *parent)
        : QFrame(parent)
        , m_text(text)
        , m_radius(radius)
    {
        // A QFrame takes no focus by default. StrongFocus accepts it from both Tab and a click,
        // which the focused border in paintEvent depends on.
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint the field when the pointer enters or leaves. Without it the hover
        // colour would wait for some unrelated repaint.
        setAttribute(Qt::WA_Hover);
        setFixedSize(170, 44);
        m_border.setDrawBorderWidget(this);
    }

protected:
    // QFrame's own painting is not called, so the text and the border drawn here are the whole
    // picture.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
        CCustomBorder::st_boder_style style;
        style.radius = m_radius;
        // Focus is tested before hover, so a focused field under the pointer keeps the full brand
        // colour and the width of 2. The other two branches leave the width at the struct's
        // default.
        if (hasFocus()) {
            style.width = 2;
            style.color = markOr(STYLE_BRAND, QColor(0xE7, 0x25, 0x28));
        } else if (underMouse()) {
            // lighter(140) multiplies the HSV value by 1.4. For the fallback red that is 231 * 1.4
            // = 323, above the limit of 255, so Qt caps the value and lowers the saturation
            // instead: the result is a paler red.
            style.color = markOr(STYLE_BRAND, QColor(0xE7, 0x25, 0x28)).lighter(140);
        } else {
            style.color = QColor(0xC8, 0xC8, 0xC8);
        }
        m_border.paintBorder(&painter, style, rect());
    }

private:
    CCustomBorder m_border;
    QString m_text;
    int m_radius;
};

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("GalleryText"));
    return label;
}

// createLayoutsPage fetches the layout back from the returned area and casts it to CFlowLayout, so
// a change of layout type here has to be made there too.
QWidget *createFlowSection(QWidget *page)
{
    auto *area = new QFrame(page);
    area->setFrameShape(QFrame::StyledPanel);
    auto *flow = new CFlowLayout(area, 8, 8, 8);
    const QStringList cameras{
        QObject::tr("Entrance"), QObject::tr("Car park north"), QObject::tr("Lobby"),
        QObject::tr("Loading bay 3"), QObject::tr("Server room"), QObject::tr("Roof"),
        QObject::tr("Staircase B"), QObject::tr("Reception desk"), QObject::tr("Garden")};
    auto addButton = [flow, area](const QString &text) {
        auto *button = new CPushButton(text, area);
        button->setObjectName(QStringLiteral("GalleryButton"));
        flow->addWidget(button);
    };
    for (const QString &camera : cameras)
        addButton(camera);
    // Stays last, because the last item is the one that the page's check box pins to the right.
    addButton(QObject::tr("Clear all"));
    return area;
}

// The panel sits in a holder because a shadow falls outside the widget that casts it. The margins
// leave 24 pixels on each side; the largest values used below, a blur radius of 16 and an offset
// of 4, add up to 20.
QWidget *createShadowSample(const QString &text, double topRadius, double bottomRadius,
                            QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(24, 24, 24, 24);
    auto *panel = new QLabel(text, holder);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFixedSize(150, 80);
    // A label does not fill its background by itself. This makes Qt fill it with the Window
    // colour, which is changed to white on a copy of the palette so that the other roles stay as
    // they were.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    auto *effect = new CustomShadowEffect(panel);
    effect->setTopOffset(0, 0);
    effect->setTopBlurRadius(topRadius);
    effect->setColor(QColor(0, 0, 0, 110));
    effect->setBottomOffset(0, 4);
    effect->setBottomBlurRadius(bottomRadius);
    effect->setBottomColor(QColor(0, 0, 0, 70));
    // The panel takes ownership of the effect. A widget holds one graphics effect at a time, which
    // is why both shadows are set on the same object.
    panel->setGraphicsEffect(effect);
    holderLayout->addWidget(panel);
    return holder;
}

QWidget *createLayoutsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Layouts and painting"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    layout->addWidget(sectionTitle(
        QObject::tr("Flow layout: the buttons wrap into rows as the page narrows"), page));
    QWidget *flowArea = createFlowSection(page);
    auto *pinLast = new CCheckBox(QObject::tr("Pin the last button to the right edge"), page);
    QObject::connect(pinLast, &QCheckBox::toggled, flowArea, [flowArea](bool pinned) {
        // The cast is unchecked and relies on createFlowSection having installed a CFlowLayout on
        // this area.
        auto *flow = static_cast<CFlowLayout *>(flowArea->layout());
        flow->setLastItemRight(pinned);
        // Asks for a new layout pass, so that the buttons move at once and not at the next resize.
        flow->invalidate();
    });
    // The box is created after the area it controls but placed above it: the order of the
    // addWidget calls decides the position.
    layout->addWidget(pinLast);
    layout->addWidget(flowArea);

    layout->addWidget(sectionTitle(
        QObject::tr("Border painter: hover or focus a field to recolour its border"), page));
    auto *borders = new QHBoxLayout;
    borders->addWidget(new BorderSample(QObject::tr("Square corners"), 0, page));
    borders->addWidget(new BorderSample(QObject::tr("Radius 4"), 4, page));
    borders->addWidget(new BorderSample(QObject::tr("Radius 12"), 12, page));
    borders->addStretch();
    layout->addLayout(borders);

    layout->addWidget(sectionTitle(QObject::tr("Shadow effect: an upper and a lower shadow"), page));
    auto *shadows = new QHBoxLayout;
    shadows->addWidget(createShadowSample(QObject::tr("Soft"), 4, 8, page));
    shadows->addWidget(createShadowSample(QObject::tr("Wide"), 10, 16, page));
    shadows->addWidget(createShadowSample(QObject::tr("Tight"), 1, 2, page));
    shadows->addStretch();
    layout->addLayout(shadows);

    layout->addWidget(sectionTitle(QObject::tr("Selection band, as views draw it over a dragged area"), page));
    auto *bandArea = new QWidget(page);
    // This area has no layout, so the band keeps the geometry given to it. It ends at 24 + 200 =
    // 224 and 16 + 64 = 80, inside the 320 by 100 area.
    bandArea->setFixedSize(320, 100);
    auto *band = new CRubberBand(QRubberBand::Rectangle, bandArea);
    band->setGeometry(24, 16, 200, 64);
    band->show();
    layout->addWidget(bandArea);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(24, "Layouts and painting", createLayoutsPage);
