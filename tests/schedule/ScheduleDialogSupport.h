/*
 * Gives the schedule dialog's tests access to the dialog's inner widgets and to the information
 * pop-ups. ScheduleParts finds the widgets once, at construction, and then serves them by
 * position. The free functions search the application's top-level windows anew on each call, and
 * segment() builds schedule data for input or comparison.
 */
#pragma once

#include "Button/PushButton.h"
#include "Button/RadioEditComb.h"
#include "dialogs/InfoDlg.h"
#include "schedule/ScheduleFrame.h"
#include "schedule/ScheduleWidget.h"
#include "widgets/TextBrowser.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace Tovalin {
namespace Test {

// The dialog's parts by their place in the form: the bar's buttons lose their
// object names while the dialog marks the current type.
struct ScheduleParts
{
    explicit ScheduleParts(ScheduleWidget &dialog)
    {
        QWidget *content = dialog.GetSetUpUiWidget();
        // Direct children only: a button nested deeper in the form would shift all the positions
        // used below.
        bar = content->findChildren<CPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        rows = content->findChildren<CRadioEditComb *>(QString(), Qt::FindDirectChildrenOnly);
        frame = content->findChild<ScheduleFrame *>(QStringLiteral("m_pScheduleFrame"));
    }

    // The numbers follow the order of the content widget's children, so a button inserted or moved
    // there changes what these return. at() needs the index to exist, so the bar must hold at
    // least nine buttons.
    CPushButton *continuous() const { return bar.at(0); }
    CPushButton *event() const { return bar.at(1); }
    CPushButton *command() const { return bar.at(2); }
    CPushButton *reserved() const { return bar.at(3); }
    CPushButton *remove() const { return bar.at(4); }
    CPushButton *empty() const { return bar.at(5); }
    CPushButton *copy() const { return bar.at(6); }
    CPushButton *saveAs() const { return bar.at(7); }
    CPushButton *editTemplate() const { return bar.at(8); }
    QList<CPushButton *> typeButtons() const { return bar.mid(0, 4); }
    // The four type buttons followed by remove, empty and copy.
    QList<CPushButton *> editButtons() const { return bar.mid(0, 7); }
    QLineEdit *nameEdit(int row) const { return rows.at(row)->findChild<QLineEdit *>(); }

    QList<CPushButton *> bar;
    QList<CRadioEditComb *> rows;
    ScheduleFrame *frame = nullptr;
};

// Hidden pop-ups are included, so callers test isVisible() themselves.
inline QList<CInfoDlg *> infoPopups()
{
    QList<CInfoDlg *> list;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<CInfoDlg *>(window))
            list << dialog;
    }
    return list;
}

// The text of the information pop-up's newest tip; empty when none is shown.
inline QString shownTip()
{
    // The first visible pop-up in the list wins.
    for (CInfoDlg *dialog : infoPopups()) {
        if (dialog->isVisible())
            return dialog->findChild<CTextBrowser *>(QStringLiteral("m_pLabelPath"))->toPlainText();
    }
    return QString();
}

inline QWidget *tipFollows()
{
    for (CInfoDlg *dialog : infoPopups()) {
        if (dialog->isVisible())
            return dialog->followedWindow();
    }
    // Null when no pop-up is visible.
    return nullptr;
}

// The times are stored as given, without a check that start comes before end.
inline ScheduleData segment(const QTime &start, const QTime &end,
                            ScheduleData::ScheduleItemType type = ScheduleData::Continuous)
{
    ScheduleData data;
    data.start = start;
    data.end = end;
    data.type = type;
    return data;
}

} // namespace Test
} // namespace Tovalin
