/*
 * Opens, fills and reads back the editor that a cell's roles ask for. Create, Load and Store test
 * the roles in the same order, choices, then date and time, then date, so each works on the kind
 * of editor the others expect; a cell with none of these gets a line edit that the item delegate
 * fills and writes. The values live in the model, and two widget properties let IsMade and
 * DateFieldOf recognise an editor later. A change to the order of the tests has to be made in all
 * three methods.
 */
#include "itemviews/TableCellEditors.h"

#include "calendar/DateTimeEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "fields/BaseComboBox.h"
#include "foundation/MultiPairData.h"
#include "foundation/RegExpValidator.h"
#include "itemviews/ItemDataRole.h"
#include "widgets/LineEdit.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QComboBox>

namespace Tovalin {

namespace {

// Marks the date fields made here, so a focus loss of their inner edit can
// find the editor the view knows.
const char kCellEditorProperty[] = "tovalinCellEditor";
// Marks every editor made here. The view hands editors out as index widgets
// too, and painting places index widgets; an editor keeps the geometry the
// view gave it.
const char kMadeEditorProperty[] = "tovalinMadeEditor";

template <typename Editor>
Editor *madeEditor(Editor *editor)
{
    editor->setProperty(kMadeEditorProperty, true);
    return editor;
}

QWidget *createChoiceBox(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index,
                         const QVariant &choices)
{
    auto box = new CBaseComboBox(parent);
    // The two forms are kept apart because a text added below must be written back in the form it
    // came in.
    const bool plain = choices.userType() == QMetaType::QStringList;
    QVariantList pairs;
    if (plain) {
        for (const QString &text : choices.toStringList())
            box->addItem(text);
    } else {
        pairs = choices.toList();
        for (const QVariant &item : pairs) {
            const CMultiPairData data = item.value<CMultiPairData>();
            // Pair 1 is the icon and pair 0 the text; the third value lands under Qt::UserRole,
            // where Store reads it.
            box->addItem(data.GetPairData(1).value<QIcon>(), data.GetPairData(0).toString(),
                         data.GetPairData(static_cast<int>(EditorChoiceDataRole)));
        }
    }
    // A stored index wins; the display text is searched for while none is stored.
    const QVariant current = index.data(EditorCurrentIndexRole);
    if (current.isValid()) {
        box->setCurrentIndex(current.toInt());
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        // Without MatchCaseSensitive this compares whole texts and ignores case, so "red" finds
        // "Red".
        const int found = box->findData(text, Qt::DisplayRole, Qt::MatchFixedString);
        if (found >= 0) {
            box->setCurrentIndex(found);
        } else {
            // With three choices the unknown text becomes the fourth entry, index 3, so the box
            // opens on the text the cell shows.
            box->addItem(text);
            box->setCurrentIndex(box->count() - 1);
            // The cell's text stays among its choices from now on.
            if (auto model = const_cast<QAbstractItemModel *>(index.model())) {
                if (plain) {
                    model->setData(index, choices.toStringList() << text, EditorChoicesRole);
                } else {
                    CMultiPairData added;
                    // Only pair 0 is filled: the new entry has a text but no icon or data.
                    added.InsertPairData(0, text);
                    pairs.append(QVariant::fromValue(added));
                    model->setData(index, pairs, EditorChoicesRole);
                }
            }
        }
    }
    box->setFixedSize(option.rect.size());
    return madeEditor(box);
}

} // namespace

QWidget *CTableCellEditors::Create(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index,
                                   QObject *dateFilter)
{
    if (!index.isValid())
        return nullptr;
    const QVariant choices = index.data(EditorChoicesRole);
    if (choices.isValid())
        return createChoiceBox(parent, option, index, choices);
    if (index.data(EditorDateTimeRole).isValid()) {
        auto field = new CDateTimeEdit(parent);
        // Midnight is a start value: Load sets the full stored time when the editor is a
        // SingleDateTimeEdit.
        const QDate date = index.data(EditorDateTimeRole).toDateTime().date();
        if (date.isValid())
            field->SetDateTime(QDateTime(date, QTime(0, 0)));
        else
            field->DateTimeEdit()->clearValue();
        // Set on the outer field, not on its inner edit: DateFieldOf climbs from the edit until it
        // meets this mark.
        field->setProperty(kCellEditorProperty, true);
        if (dateFilter)
            field->DateTimeEdit()->installEventFilter(dateFilter);
        return madeEditor(field);
    }
    if (index.data(EditorDateRole).isValid()) {
        auto field = new CYearMonthDayEdit(parent);
        const QDate date = index.data(EditorDateRole).toDate();
        if (date.isValid())
            field->SetDate(date);
        else
            field->DateEdit()->clearValue();
        field->setProperty(kCellEditorProperty, true);
        if (dateFilter)
            field->DateEdit()->installEventFilter(dateFilter);
        return madeEditor(field);
    }
    auto edit = new CLineEdit(parent);
    const QRegExp pattern = index.data(EditorRegExpRole).toRegExp();
    const QVariant limit = index.data(EditorMaxLengthRole);
    // -1 stands for no limit and is passed on with a pattern as well; with neither, the line edit
    // gets no validator.
    const int maxLength = limit.isValid() ? limit.toInt() : -1;
    if (!pattern.isEmpty())
        edit->setValidator(new CRegExpValidator(maxLength, pattern, edit));
    else if (maxLength != -1)
        edit->setValidator(new CRegExpValidator(maxLength, edit));
    edit->setText(index.data(Qt::DisplayRole).toString());
    return madeEditor(edit);
}

// True also covers a choice box, which Create has filled already, and a date cell whose editor is
// of another type and stays as it is.
bool CTableCellEditors::Load(QWidget *editor, const QModelIndex &index)
{
    if (index.data(EditorChoicesRole).isValid())
        return true;
    if (index.data(EditorDateTimeRole).isValid()) {
        if (auto field = qobject_cast<SingleDateTimeEdit *>(editor)) {
            const QDateTime value = index.data(EditorDateTimeRole).toDateTime();
            // A cell without a date opens empty rather than at now.
            if (value.isValid())
                field->SetDateTime(value);
            else
                field->DateTimeEdit()->clearValue();
        }
        return true;
    }
    if (index.data(EditorDateRole).isValid()) {
        if (auto field = qobject_cast<SingleDateEdit *>(editor)) {
            const QDate value = index.data(EditorDateRole).toDate();
            if (value.isValid())
                field->SetDate(value);
            else
                field->DateEdit()->clearValue();
        }
        return true;
    }
    return false;
}

CTableCellEditors::Stored CTableCellEditors::Store(QWidget *editor, QAbstractItemModel *model,
                                                   const QModelIndex &index)
{
    if (index.data(EditorChoicesRole).isValid()) {
        auto box = qobject_cast<QComboBox *>(editor);
        if (!box)
            return Handled;
        const int current = box->currentIndex();
        model->setData(index, box->currentText(), Qt::EditRole);
        model->setData(index, box->itemIcon(current), Qt::DecorationRole);
        model->setData(index, current, EditorCurrentIndexRole);
        const QVariant data = box->itemData(current, Qt::UserRole);
        if (data.isValid())
            model->setData(index, data, EditorChoiceDataRole);
        return ChoiceStored;
    }
    if (index.data(EditorDateTimeRole).isValid()) {
        if (auto field = qobject_cast<SingleDateTimeEdit *>(editor)) {
            const QDateTime value = field->GetDateTime();
            // A cleared field writes a null date-time, which is still a valid QVariant, so the
            // cell keeps the role and remains a date cell.
            model->setData(index, value, EditorDateTimeRole);
            model->setData(index, value.isValid() ? value.toString(field->DateTimeEdit()->displayFormat()) : QString(),
                           Qt::EditRole);
        }
        return Handled;
    }
    if (index.data(EditorDateRole).isValid()) {
        if (auto field = qobject_cast<SingleDateEdit *>(editor)) {
            const QDate value = field->DateEdit()->date();
            model->setData(index, value, EditorDateRole);
            model->setData(index, value.isValid() ? value.toString(field->DateEdit()->displayFormat()) : QString(),
                           Qt::EditRole);
        }
        return Handled;
    }
    return PlainCell;
}

bool CTableCellEditors::IsMade(const QWidget *widget)
{
    // A property that was not set reads as an invalid value and gives false.
    return widget && widget->property(kMadeEditorProperty).toBool();
}

QWidget *CTableCellEditors::DateFieldOf(QObject *inner)
{
    auto widget = qobject_cast<QWidget *>(inner);
    // The search starts at the parent, so passing the field itself does not return it, and it ends
    // with null when no ancestor carries the mark.
    QWidget *field = widget ? widget->parentWidget() : nullptr;
    while (field && !field->property(kCellEditorProperty).toBool())
        field = field->parentWidget();
    return field;
}

} // namespace Tovalin
