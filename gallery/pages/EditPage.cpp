/*
 * Shows the line edit classes in a form, one row for each variant. createEditPage returns an empty
 * widget straight away; a FirstShow object watches its events and calls fillEditPage when the page
 * is first shown. The filter edit reports its text to a label in the row below, and the search
 * edit's menu is registered as a pop-up of the page. That registration therefore happens on the
 * first show, not when the page is created.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "widgets/CustomBoderEdit.h"
#include "widgets/FancyLineEdit.h"
#include "widgets/FilterLineEdit.h"
#include "widgets/LineEdit.h"
#include "widgets/Menu.h"
#include "widgets/PasswordLineEdit.h"
#include "widgets/PlaceholdLineEdit.h"
#include "widgets/ValidateLineEdit.h"
#include "widgets/ValidateLineEditEx.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Tovalin;

namespace {

const QString kCloseIcon = QStringLiteral(":/GuiPublic/Common/common_close_f_5.svg");
const QString kSearchIcon = QStringLiteral(":/GuiPublic/Edit/edit_search.svg");

// Runs once when the page first shows: the gallery registers the bundle
// after building its pages, and edits with icons load them when built.
class FirstShow : public QObject
{
public:
    // Being a child of the page, the object is deleted with it, so the creator need not keep a
    // pointer.
    FirstShow(QWidget *page, std::function<void()> run)
        : QObject(page)
        , m_run(std::move(run))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An empty m_run means the page is already filled, so later Show events, such as on
        // returning to the page, do nothing here.
        if (event->type() == QEvent::Show && m_run) {
            m_run();
            // Makes the callback a one-shot. A second run would add a second set of widgets to the
            // page.
            m_run = nullptr;
        }
        // The base class returns false, which lets the event go on to the page itself.
        return QObject::eventFilter(watched, event);
    }

private:
    // Holds the work until the first show and is empty from then on.
    std::function<void()> m_run;
};

// Expects a page without a layout and must run once per page.
void fillEditPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Line edits"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *form = new QFormLayout;
    form->setVerticalSpacing(10);
    auto *plain = new CLineEdit(page);
    plain->setPlaceholder(QObject::tr("Name of the camera at the main entrance, elided when it is too long"));
    form->addRow(QObject::tr("Line edit"), plain);

    auto *painted = new CLineEdit(page);
    painted->setPlaceholder(QObject::tr("Border painted by state: grey, blue on hover, red with focus"));
    painted->setBorderWidth(1);
    painted->setBorderRadius(2);
    // The placeholder above names these colours: bfbfbf is the grey, 1890ff the blue and e72528
    // the red. Change them together. The disabled colour does not appear here, as this edit stays
    // enabled.
    painted->setModelColor(CLineEdit::NormalColor, QColor(0xbf, 0xbf, 0xbf));
    painted->setModelColor(CLineEdit::HoverColor, QColor(0x18, 0x90, 0xff));
    painted->setModelColor(CLineEdit::FocusColor, QColor(0xe7, 0x25, 0x28));
    painted->setModelColor(CLineEdit::DisabledColor, QColor(0xe8, 0xe8, 0xe8));
    form->addRow(QObject::tr("Painted border"), painted);

    auto *custom = new CCustomBoderEdit(page);
    custom->setText(QObject::tr("Focus look driven from outside"));
    // Nothing on this page switches it off again, so the setting does not follow the real keyboard
    // focus.
    custom->setCustomFocus(true);
    form->addRow(QObject::tr("Custom border"), custom);

    auto *placeholdTip = new CPlaceholdLineEdit(page);
    placeholdTip->setPlaceholderText(QObject::tr("Hover me: the placeholder is the tool tip"));
    placeholdTip->SetToolTips(QObject::tr("Up to 32 characters"));
    form->addRow(QObject::tr("Placeholder tip"), placeholdTip);

    auto *password = new CPasswordLineEdit(page);
    password->setText(QStringLiteral("secret"));
    form->addRow(QObject::tr("Password"), password);

    auto *validate = new CValidateLineEdit(page);
    validate->setPlaceholder(QObject::tr("Try typing a slash or a colon"));
    form->addRow(QObject::tr("File name"), validate);

    auto *validateEx = new CValidateLineEditEx(page);
    validateEx->setPlaceholder(QObject::tr("The apostrophe is refused as well"));
    form->addRow(QObject::tr("File name (strict)"), validateEx);

    auto *disabled = new CLineEdit(page);
    disabled->setText(QObject::tr("Disabled: the pointer is forbidden here"));
    disabled->setEnabled(false);
    form->addRow(QObject::tr("Disabled"), disabled);

    auto *fancy = new CFancyLineEdit(page);
    fancy->setPlaceholder(QObject::tr("Search with a menu on the left"));
    // A child of the edit, so the menu lives exactly as long as the button that opens it needs it.
    auto *scope = new CMenu(fancy);
    scope->addAction(QObject::tr("Cameras"));
    scope->addAction(QObject::tr("Recorders"));
    fancy->SetButtonMenu(CFancyLineEdit::Left, scope);
    fancy->SetButtonVisible(CFancyLineEdit::Left, true);
    fancy->SetButtonVisible(CFancyLineEdit::Right, true);
    fancy->SetAutoHideButton(CFancyLineEdit::Right, true);
    // Turns the right-hand button into a clear button for the edit.
    QObject::connect(fancy, &CFancyLineEdit::SignalRightButtonClicked, fancy, &QLineEdit::clear);
    form->addRow(QObject::tr("Fancy edit"), fancy);

    auto *filter = new CFilterLineEdit(page);
    filter->setText(QObject::tr("entrance"));
    auto *filtered = new QLabel(page);
    filtered->setObjectName(QStringLiteral("GalleryCaption"));
    // Connected after the initial text is set, so the label starts empty and fills with the first
    // change that follows.
    QObject::connect(filter, &CFilterLineEdit::SignalFilterChanged, filtered,
                     [filtered](const QString &text) { filtered->setText(QObject::tr("Filter: \"%1\"").arg(text)); });
    form->addRow(QObject::tr("Filter"), filter);
    // The empty row label keeps the caption in the field column, right under the edit it belongs
    // to.
    form->addRow(QString(), filtered);
    layout->addLayout(form);
    layout->addStretch();
    fancy->SetButtonPixmap(CFancyLineEdit::Left, kSearchIcon, QSize(16, 16));
    fancy->SetButtonPixmap(CFancyLineEdit::Right, kCloseIcon, QSize(24, 24));

    Gallery::addPopup(page, QObject::tr("search scope menu"), Gallery::arrowOpener(fancy, Qt::AlignLeft));
}

QWidget *createEditPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    // Capturing the raw page pointer is sound because FirstShow is the page's child and cannot
    // outlive it.
    new FirstShow(page, [page] { fillEditPage(page); });
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(60, "Line edits", createEditPage);
