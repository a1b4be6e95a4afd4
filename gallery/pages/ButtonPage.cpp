/*
 * Builds three gallery pages: push buttons, choices, and tool buttons. Each builder keeps a Page
 * on the stack, makes the widgets for its rows without a parent and hands them to addRow(), which
 * sizes them, wraps each in a Holder and so puts them under the page. Pictures are resolved late,
 * because the bundle is registered after the pages are built: icon() wraps a path in a
 * BundleIconEngine, and zero timers do the work that needs the real pictures. What a sample opens
 * is declared with addPopup() at the end of its builder.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/CheckBox.h"
#include "Button/ComboButton.h"
#include "Button/CommandButton.h"
#include "Button/DashedPushButton.h"
#include "Button/DelayButton.h"
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/DropDownPushButton.h"
#include "Button/DropDownTextButton.h"
#include "Button/FancyButton.h"
#include "Button/FilterLabel.h"
#include "Button/FunctionButton.h"
#include "Button/IconButton.h"
#include "Button/IconDefaultPushButton.h"
#include "Button/IconPushButton.h"
#include "Button/IconStatusButton.h"
#include "Button/IconTextPushButton.h"
#include "Button/IconToolButton.h"
#include "Button/LinkButton.h"
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "Button/RadioButton.h"
#include "Button/RadioEditComb.h"
#include "Button/RadioGroup.h"
#include "Button/RadioIconGroup.h"
#include "Button/RadioIconLightGroup.h"
#include "Button/RadioNeutralGroup.h"
#include "Button/RankButton.h"
#include "Button/SecondCommandButton.h"
#include "Button/SelfDrawnButton.h"
#include "Button/SwitchControl.h"
#include "Button/TabPushButton.h"
#include "Button/ToolButton.h"
#include "Button/ToolIconButton.h"
#include "Button/ToolPushButton.h"
#include "itemviews/DropListView.h"
#include "widgets/Menu.h"

#include <QtCore/QTimer>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The gallery registers the bundle after it has built its pages, so the
// icons read their pictures when they are first drawn, not when made.
class BundleIconEngine : public QIconEngine
{
public:
    // Only stores the path; nothing is looked up in the resources yet, so it may name a picture
    // that is not registered at this point.
    explicit BundleIconEngine(const QString &path)
        : m_path(path)
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A fresh QIcon is built for each drawing. One kept as a member would have tried to load
        // its picture at construction, before the bundle was there, and would stay empty.
        QIcon(m_path).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return QIcon(m_path).pixmap(size, mode, state);
    }
    QIconEngine *clone() const override
    {
        // QIcon calls this when a shared icon has to be detached, and the path is the whole state
        // to carry over.
        return new BundleIconEngine(m_path);
    }

private:
    QString m_path;
};

QIcon icon(const char *name)
{
    // The QIcon takes ownership of the engine. The short name is widened to a resource path, so
    // "button_play" becomes ":/GuiPublic/Button/button_play.svg". An icon with an engine does not
    // count as null even before the bundle is registered, which make() relies on.
    return QIcon(new BundleIconEngine(QStringLiteral(":/GuiPublic/Button/%1.svg").arg(QLatin1String(name))));
}

// Keeps a self-sizing widget out of its row's layout (so it fits its own
// width): the layout holds the holder, and the holder follows the widget.
class Holder : public QWidget
{
public:
    // Takes the widget over as a child, so it is destroyed together with the holder. The widget
    // must already have its starting size, because that size is copied here; addRow() sees to
    // that.
    Holder(QWidget *widget, QWidget *parent)
        : QWidget(parent)
        , m_widget(widget)
    {
        widget->setParent(this);
        widget->move(0, 0);
        widget->installEventFilter(this);
        setFixedSize(widget->size());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Watches for the widget resizing itself, for instance while it paints, and passes the new
        // size on to the row's layout through the fixed size. The event itself goes on to the
        // widget, since the base class decides the return value.
        if (watched == m_widget && event->type() == QEvent::Resize)
            setFixedSize(m_widget->size());
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget *m_widget;
};

// A titled page whose rows are a caption and a line of widgets.
class Page
{
public:
    // The grid starts without a parent and gets one from addLayout() below. The trailing stretch
    // takes up spare height, so the rows stay together at the top.
    Page(QWidget *parent, const QString &title)
        : m_page(new QWidget(parent))
        , m_grid(new QGridLayout)
    {
        auto *outer = new QVBoxLayout(m_page);
        auto *heading = new QLabel(title, m_page);
        heading->setObjectName(QStringLiteral("GalleryTitle"));
        outer->addWidget(heading);
        m_grid->setHorizontalSpacing(16);
        m_grid->setVerticalSpacing(12);
        outer->addLayout(m_grid);
        outer->addStretch();
    }

    // Appends one row: the caption in column 0 and, in column 1, a line with the widgets in the
    // order given. It takes ownership of them through their Holder. At least one widget is needed,
    // as the braced list below has no type when it is empty.
    template <typename... Widgets>
    void addRow(const QString &caption, Widgets *...widgets)
    {
        const int row = m_grid->rowCount();
        auto *label = new QLabel(caption, m_page);
        label->setObjectName(QStringLiteral("GalleryText"));
        m_grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        auto *line = new QWidget(m_page);
        auto *box = new QHBoxLayout(line);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        // The casts give the list a single element type, since the arguments are pointers to
        // different widget classes.
        for (QWidget *widget : {static_cast<QWidget *>(widgets)...}) {
            // Style sheet and font have to be applied before the size is taken, or adjustSize()
            // would measure the widget with the wrong look.
            widget->ensurePolished();
            // WA_Resized is set once a widget was given a size by resize() or setFixedSize(). Such
            // a size is kept, for example the 160 by 32 of the CRadioEditComb samples; other
            // widgets shrink or grow to their hint.
            if (!widget->testAttribute(Qt::WA_Resized))
                widget->adjustSize();
            // Self-sizing widgets fit their width when they paint (a radio
            // group after its items): paint twice, once the gallery has
            // registered the bundle.
            QTimer::singleShot(0, widget, [widget] {
                // The pictures are thrown away; only the painting counts. If it changes the
                // widget's size, the Holder's event filter follows. The timer is bound to the
                // widget and is dropped if that is destroyed first.
                widget->grab();
                widget->grab();
            });
            box->addWidget(new Holder(widget, line), 0, Qt::AlignVCenter);
        }
        box->addStretch();
        m_grid->addWidget(line, row, 1);
    }

    // The widget belongs to the parent given to the constructor, not to this object, so it stays
    // valid after the Page on the builder's stack is gone.
    QWidget *page() const { return m_page; }

private:
    QWidget *m_page;
    QGridLayout *m_grid;
};

// Works for button classes that can be made without arguments and have setText() and setIcon().
// The result has no parent until addRow() takes it, so a button made here must end up in a row.
template <typename Button>
Button *make(const QString &text, const QIcon &withIcon = QIcon())
{
    auto *button = new Button;
    button->setText(text);
    if (!withIcon.isNull())
        button->setIcon(withIcon);
    return button;
}

QWidget *createPushButtonPage(QWidget *parent)
{
    Page page(parent, QObject::tr("Push buttons"));

    auto *plain = make<CPushButton>(QObject::tr("Button"));
    auto *withIcon = make<CPushButton>(QObject::tr("Add"), icon("button_add_normal"));
    // The four calls give a picture for each state; hover and pressed share one. The disabled
    // sample beside it uses the disabled picture both as its icon and as its disabled icon.
    withIcon->SetNormalIcon(icon("button_add_normal"));
    withIcon->SetHoverIcon(icon("button_add_hover"));
    withIcon->SetPressedIcon(icon("button_add_hover"));
    withIcon->SetDisabledIcon(icon("button_add_disabled"));
    auto *disabled = make<CPushButton>(QObject::tr("Disabled"), icon("button_add_disabled"));
    disabled->SetDisabledIcon(icon("button_add_disabled"));
    disabled->setEnabled(false);
    auto *elided = make<CPushButton>(QObject::tr("A caption far too long for its button"));
    // A plain QPushButton reads an ampersand as the mark of a shortcut key, so this caption shows
    // what the class makes of one.
    auto *ampersand = make<CPushButton>(QObject::tr("Save & close"));
    page.addRow(QObject::tr("CPushButton"), plain, withIcon, disabled, elided, ampersand);

    auto *menuButton = make<CPushButton>(QObject::tr("Menu"));
    // The menu is a child of its button because setMenu() does not take ownership; the other menus
    // of this row are made in the same way.
    auto *menu = new CMenu(menuButton);
    menu->addAction(icon("button_play"), QObject::tr("Play"));
    menu->addAction(icon("button_search"), QObject::tr("Search recordings"));
    menu->addAction(QObject::tr("Export"));
    menuButton->setMenu(menu);
    auto *hoverButton = make<CPushButton>(QObject::tr("Hover menu"));
    auto *hoverMenu = new CMenu(hoverButton);
    hoverMenu->addAction(QObject::tr("First camera"));
    hoverMenu->addAction(QObject::tr("Second camera"));
    // This button drops its menu when the mouse enters, which is why its pop-up is declared with
    // hoverOpener() further down and the others with clickOpener().
    hoverButton->SetDropListAutoShow(true);
    hoverButton->setMenu(hoverMenu);
    auto *listButton = make<CDropDownPushButton>(QObject::tr("Pop-up list"));
    auto *list = new CDropListView(listButton);
    // A view does not own its model, so the model is made a child of the view. The model in turn
    // owns the items appended to it.
    auto *rows = new QStandardItemModel(list);
    for (const QString &text : {QObject::tr("1 window"), QObject::tr("4 windows"), QObject::tr("9 windows")})
        rows->appendRow(new QStandardItem(text));
    list->setModel(rows);
    list->setWidthExpand(true, 120, 240);
    listButton->setView(list);
    // Without a menu nothing drops and no arrow tells it apart from a label.
    auto *textButton = make<CDropDownTextButton>(QObject::tr("Text drop-down"));
    auto *textMenu = new CMenu(textButton);
    textMenu->addAction(QObject::tr("Main stream"));
    textMenu->addAction(QObject::tr("Sub stream"));
    textButton->setMenu(textMenu);
    page.addRow(QObject::tr("Drop-downs"), menuButton, hoverButton, listButton, textButton);

    page.addRow(QObject::tr("Commands"), make<CPrimaryButton>(QObject::tr("Primary")),
                make<CCommandButton>(QObject::tr("Command")),
                make<CSecondCommandButton>(QObject::tr("Second command")),
                make<CFunctionButton>(QObject::tr("Function")),
                make<CDelayButton>(QObject::tr("Delay")));

    auto *tab = make<CTabPushButton>(QObject::tr("Tab"));
    // The button must be checkable first: setChecked() has no effect on one that is not.
    tab->setCheckable(true);
    tab->setChecked(true);
    page.addRow(QObject::tr("Icons and tabs"), tab,
                make<CToolIconButton>(QObject::tr("Tool icon"), icon("button_search")),
                make<CIconPushButton>(QString(), icon("button_grid")),
                make<CIconDefaultPushButton>(QObject::tr("Icon default"), icon("button_play")),
                make<CIconTextPushButton>(QObject::tr("Icon text"), icon("button_add_normal")),
                make<CDashedPushButton>(QObject::tr("Add a camera"), icon("button_add_normal")));

    auto *link = make<CLinkButton>(QObject::tr("Default link"));
    auto *info = make<CLinkButton>(QObject::tr("Info link"));
    info->setMode(CLinkButton::InfoMode);
    auto *visited = make<CLinkButton>(QObject::tr("Visited link"));
    visited->setMode(CLinkButton::VisitedMode);
    auto *linkOff = make<CLinkButton>(QObject::tr("Disabled link"));
    linkOff->setEnabled(false);
    page.addRow(QObject::tr("CLinkButton"), link, info, visited, linkOff);

    // Declared on the page widget, so that pagePopups() finds them when the screenshots are
    // written. The name ends up in the file name, where "text drop-down" turns into
    // "text-drop-down".
    Gallery::addPopup(page.page(), QObject::tr("menu"), Gallery::clickOpener(menuButton));
    Gallery::addPopup(page.page(), QObject::tr("hover menu"), Gallery::hoverOpener(hoverButton));
    Gallery::addPopup(page.page(), QObject::tr("pop-up list"), Gallery::clickOpener(listButton));
    Gallery::addPopup(page.page(), QObject::tr("text drop-down"), Gallery::clickOpener(textButton));
    return page.page();
}

QWidget *createChoicePage(QWidget *parent)
{
    Page page(parent, QObject::tr("Radio groups, check boxes and switches"));

    // The groups and buttons of this page are made without a parent, like those from make(), and
    // get one when addRow() receives them.
    auto *group = new CRadioGroup;
    for (const QString &text : {QObject::tr("Day"), QObject::tr("Week"), QObject::tr("Month")})
        group->addItem(text);
    group->setCheckedItem(1);
    auto *neutral = new CRadioNeutralGroup;
    for (const QString &text : {QObject::tr("Live"), QObject::tr("Playback"), QObject::tr("Off")})
        neutral->addItem(text);
    // Items count from 0 in the order they were added, so 2 is "Off", and the check on 0 goes to
    // "Live", an item that can be chosen.
    neutral->setDisabledItem(2);
    neutral->setDisabledItemToolTips(QObject::tr("Not licensed"));
    neutral->setCheckedItem(0);
    auto *icons = new CRadioIconGroup;
    // Of the five pictures only the fourth differs, the one for the checked look. The light group
    // below takes the same pictures, so the two styles can be compared directly.
    icons->addButton(icon("button_grid"), icon("button_grid"), icon("button_grid"), icon("button_grid_checked"),
                     icon("button_grid"));
    icons->addButton(icon("button_list"), icon("button_list"), icon("button_list"), icon("button_list_checked"),
                     icon("button_list"));
    icons->setCheckedItem(0);
    auto *light = new CRadioIconLightGroup;
    light->addButton(icon("button_grid"), icon("button_grid"), icon("button_grid"), icon("button_grid_checked"),
                     icon("button_grid"));
    light->addButton(icon("button_list"), icon("button_list"), icon("button_list"), icon("button_list_checked"),
                     icon("button_list"));
    light->setCheckedItem(1);
    page.addRow(QObject::tr("Radio groups"), group, neutral, icons, light);

    auto *radioOn = new CRadioButton(QObject::tr("Main stream"), nullptr);
    radioOn->setChecked(true);
    auto *radioOff = new CRadioButton(QObject::tr("Sub stream"), nullptr);
    // The long caption shows how the button deals with text that does not fit, as the third filter
    // label does further down.
    auto *radioLong = new CRadioButton(QObject::tr("A radio button whose caption is much longer than the room it may take"), nullptr);
    auto *radioDisabled = new CRadioButton(QObject::tr("Disabled"), nullptr);
    radioDisabled->setEnabled(false);
    page.addRow(QObject::tr("CRadioButton"), radioOn, radioOff, radioLong, radioDisabled);

    auto *check = new CCheckBox(QObject::tr("Remember me"), nullptr);
    check->setChecked(true);
    auto *unchecked = new CCheckBox(QObject::tr("Show channel names"), nullptr);
    auto *disabledCheck = new CCheckBox(QObject::tr("Disabled"), nullptr);
    disabledCheck->setEnabled(false);
    page.addRow(QObject::tr("CCheckBox"), check, unchecked, disabledCheck);

    auto *today = new CFilterLabel(QObject::tr("Today"), nullptr);
    today->setChecked(true);
    page.addRow(QObject::tr("CFilterLabel"), today, new CFilterLabel(QObject::tr("Motion"), nullptr),
                new CFilterLabel(QObject::tr("A filter chip with a caption that is far too long"), nullptr));

    // Filled in pairs, off before on, for each size type: the index is type * 2 plus 1 when on, so
    // switches[3] is size type 1 switched on. The row below names the indexes 0 to 5 and has to
    // change with these loops.
    QList<CSwitchControl *> switches;
    for (int type : {0, 1, 2}) {
        for (bool on : {false, true}) {
            auto *control = new CSwitchControl;
            control->setSizetype(static_cast<SIZETYPE>(type));
            // The hint is read after the size type is set, so that it can reflect that type. The
            // explicit resize() also keeps addRow() from adjusting the size again.
            control->resize(control->sizeHint());
            control->setToggle(on);
            switches.append(control);
        }
    }
    auto *switchOff = new CSwitchControl;
    switchOff->resize(switchOff->sizeHint());
    switchOff->setEnabled(false);
    auto *switchOnOff = new CSwitchControl;
    switchOnOff->resize(switchOnOff->sizeHint());
    // The switch is turned on while it is still enabled and disabled afterwards, which gives the
    // disabled look in its on position.
    switchOnOff->setToggle(true);
    switchOnOff->setEnabled(false);
    page.addRow(QObject::tr("CSwitchControl"), switches[0], switches[1], switches[2], switches[3], switches[4],
                switches[5], switchOff, switchOnOff);

    auto *asRadio = new CRadioEditComb(QObject::tr("Weekdays"), nullptr);
    // The three samples share one size and differ in their show option, so the row compares radio,
    // edit and label form alone.
    asRadio->resize(160, 32);
    asRadio->SetShowOption(CRadioEditComb::ShowRadio);
    asRadio->SetSelected(true, true);
    auto *asEdit = new CRadioEditComb(QObject::tr("Weekend"), nullptr);
    asEdit->resize(160, 32);
    asEdit->SetShowOption(CRadioEditComb::ShowEdit);
    auto *asLabel = new CRadioEditComb(QObject::tr("All day"), nullptr);
    asLabel->resize(160, 32);
    asLabel->SetShowOption(CRadioEditComb::ShowLabel);
    page.addRow(QObject::tr("CRadioEditComb"), asRadio, asEdit, asLabel);
    return page.page();
}

QWidget *createToolButtonPage(QWidget *parent)
{
    Page page(parent, QObject::tr("Tool, segmented and icon buttons"));

    // Gives the tool buttons of the row the same icon size, frame and tool tip handling. It
    // returns the button as a QToolButton pointer, so the calls can stand directly in the argument
    // list of addRow(). The fixed size of 32 by 32 also means that addRow() leaves it alone.
    auto tool = [](QToolButton *button, const char *iconName, const QString &tip) {
        button->setIcon(icon(iconName));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(tip);
        button->setFixedSize(32, 32);
        return button;
    };
    auto *guarded = new CToolButton;
    guarded->SetClickIntervalEnable(true);
    guarded->SetClickInterval(500);
    auto *status = new CIconStatusButton;
    status->SetSelectedIcon(icon("button_play_hover"));
    status->SetHoverIcon(icon("button_play_hover"));
    // The same picture is set again through setIcon() by the tool() helper, so the normal look
    // agrees in both places.
    status->SetNormalIcon(icon("button_play"));
    auto *toolOff = new CToolButton;
    toolOff->setEnabled(false);
    // Kept out of the helper above, since a fixed square of 32 pixels would leave no room for its
    // text.
    auto *textTool = new CToolPushButton;
    textTool->setText(QObject::tr("Text tool"));
    page.addRow(QObject::tr("Tool buttons"), tool(guarded, "button_search", QObject::tr("Search")),
                tool(status, "button_play", QObject::tr("Play")),
                tool(new CDelayMouseEnterToolButton, "button_grid", QObject::tr("Layouts")),
                tool(new CIconToolButton, "button_list", QObject::tr("List")),
                tool(toolOff, "button_close", QObject::tr("Close")), textTool);

    QStringList pages;
    for (int i = 1; i <= 9; ++i)
        pages << QString::number(i);
    // The count given to the constructor matches the number of texts set below, 9 here and 5 for
    // the steps. The two strips differ in their highlight mode: the first marks the current
    // segment, the second those up to it.
    auto *strip = new CSelfDrawnButton(9, nullptr, CSelfDrawnButton::HighlightCurrent);
    strip->setFixedHeight(28);
    strip->SetTextList(pages);
    strip->SetCurIndex(3);
    auto *steps = new CSelfDrawnButton(5, nullptr, CSelfDrawnButton::HighlightUpToCurrent);
    steps->setFixedHeight(28);
    steps->SetTextList({QObject::tr("One"), QObject::tr("Two"), QObject::tr("Three"), QObject::tr("Four"),
                        QObject::tr("Five")});
    steps->SetCurIndex(2);
    page.addRow(QObject::tr("CSelfDrawnButton"), strip, steps);

    auto *rank = new CRankButton;
    rank->setFixedSize(204, 28);
    rank->SetCurrentRank(2);
    auto *high = new CRankButton;
    high->setFixedSize(204, 28);
    high->SetCurrentRank(3);
    page.addRow(QObject::tr("CRankButton"), rank, high);

    auto *bare = new CIconButton;
    bare->setFixedSize(24, 24);
    auto *faded = new CIconButton;
    faded->setFixedSize(24, 24);
    // The pictures come from the bundle, which the gallery registers after
    // it has built its pages.
    QTimer::singleShot(0, bare, [bare, faded] {
        // These calls take a path instead of a QIcon, so the late lookup of icon() does not help
        // here and the timer provides the delay.
        bare->SetPixmap(QStringLiteral(":/GuiPublic/Button/button_close.svg"), QSize(16, 16));
        faded->SetPixmap(QStringLiteral(":/GuiPublic/Button/button_search.svg"), QSize(16, 16));
    });
    faded->SetOpenAnimation(true);
    faded->SetIconOpacity(0.4f);
    auto *fancy = new CFancyButton;
    fancy->setText(QObject::tr("Fancy"));
    fancy->setFixedSize(200, 32);
    fancy->AddButton(QObject::tr("Close"), icon("button_close"));
    fancy->AddButton(QObject::tr("Search"), icon("button_search"));
    auto *combo = new CComboButton;
    combo->SetLText(QObject::tr("Record"));
    combo->LoadRIcon(icon("button_arrow_down"));
    // A size set here survives addRow(), which adjusts only widgets that have none of their own.
    combo->resize(140, 32);
    page.addRow(QObject::tr("Icon, fancy and combo"), bare, faded, fancy, combo);

    // The tip shown is the text "Search" that the tool() helper put on this button, so hovering is
    // what opens it.
    Gallery::addPopup(page.page(), QObject::tr("tool tip"), Gallery::hoverOpener(guarded));
    return page.page();
}

} // namespace

TOVALIN_GALLERY_PAGE(50, "Push buttons", createPushButtonPage);
TOVALIN_GALLERY_PAGE(51, "Choices", createChoicePage);
TOVALIN_GALLERY_PAGE(52, "Tool buttons", createToolButtonPage);
