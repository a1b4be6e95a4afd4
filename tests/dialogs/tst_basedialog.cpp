/*
 * Builds a CBaseDialog, acts on it by clicks, keys and setters, and checks what comes out: child
 * names, sizes, title buttons, tool tips, content and the shadow window. The helpers reach the
 * title bar and its buttons by object name, and the shadows through the application's top-level
 * windows. A test makes its own dialogs, so what one test can leave to the next is the
 * process-wide state: the sample theme and the tool tip list. The tests that change these put them
 * back at their end.
 */
#include "dialogs/BaseDialog.h"
#include "Button/PushButton.h"
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "widgets/ShadowWidget.h"
#include "widgets/TitleWidget.h"

#include "DialogTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

// The lookup goes by the name the button has now. The size button changes its name with the window
// state, so m_pFullSizeBtn finds nothing while the dialog is maximized, and the result is then
// null.
CPushButton *titleButton(CBaseDialog &dialog, const char *name)
{
    return dialog.findChild<CPushButton *>(QLatin1String(name));
}

CTitleWidget *titleBar(CBaseDialog &dialog)
{
    return dialog.findChild<CTitleWidget *>(QStringLiteral("m_pTitleWidget"));
}

// These are the margins of the layout inside the title bar, not of the title widget itself. The
// title bar must exist and have a layout, as neither is checked here.
QMargins titleMargins(CBaseDialog &dialog)
{
    return titleBar(dialog)->layout()->contentsMargins();
}

// A shadow is a window of its own, so a child search in the dialog would miss it. The list covers
// the whole application: a count is right for one dialog while no other dialog shows a shadow.
QList<CShadowWidget *> visibleShadows()
{
    QList<CShadowWidget *> shadows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *shadow = qobject_cast<CShadowWidget *>(window)) {
            if (shadow->isVisible())
                shadows << shadow;
        }
    }
    return shadows;
}

// A widget that counts what it filters.
struct FilterWidget : QWidget
{
    int seen = 0;
    // Returning false passes the event on, so the counting does not change how the watched button
    // behaves.
    bool eventFilter(QObject *, QEvent *) override
    {
        ++seen;
        return false;
    }
};

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT
private slots:
    void buildsTheStyledTree()
    {
        CBaseDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("CBaseDialogClass"));
        // The mask drops the other flags before the comparison, so both of these must be set while
        // further ones may be.
        QCOMPARE(dialog.windowFlags() & (Qt::Window | Qt::FramelessWindowHint),
                 Qt::WindowFlags(Qt::Window | Qt::FramelessWindowHint));
        QCOMPARE(dialog.size(), QSize(425, 324));
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("m_pNoBottomWidget")));
        QVERIFY(dialog.findChild<QGridLayout *>(QStringLiteral("m_pGridBaseDialog")));
        QCOMPARE(dialog.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pContentFrame"));
        QCOMPARE(titleBar(dialog)->height(), 36);
        // The dialog has not been shown yet, so this reads the setting and not a shadow on the
        // screen.
        QVERIFY(dialog.shadowIsShow());
    }

    void startsWithoutTitleButtons()
    {
        CBaseDialog dialog;
        // A child of a hidden window reports isVisible() as false whatever its own state, so the
        // three checks on the buttons mean something only once the dialog is up.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.GetCloseBtn()->isVisible());
        QVERIFY(!dialog.GetSizeBtn()->isVisible());
        QVERIFY(!titleButton(dialog, "m_pDialogMinBtn")->isVisible());
        QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pFullSizeBtn"));
        QCOMPARE(dialog.GetSizeBtn()->toolTip(), QStringLiteral("最大化"));
        QCOMPARE(dialog.GetCloseBtn()->toolTip(), QStringLiteral("关闭"));
        QCOMPARE(titleButton(dialog, "m_pDialogMinBtn")->toolTip(), QStringLiteral("最小化"));
        QCOMPARE(dialog.GetCloseBtn()->size(), QSize(36, 36));
    }

    void sizeButtonFollowsTheWindowState()
    {
        CBaseDialog dialog;
        dialog.SetSizeBtnVisible(true);
        dialog.setGeometry(100, 100, 400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // One button serves both states. The click swaps its object name and its tool tip
        // together, and the second click must bring both back.
        QTest::mouseClick(dialog.GetSizeBtn(), Qt::LeftButton);
        QVERIFY(dialog.IsMaximize());
        QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pNormalSizeBtn"));
        QCOMPARE(dialog.GetSizeBtn()->toolTip(), QStringLiteral("还原"));

        QTest::mouseClick(dialog.GetSizeBtn(), Qt::LeftButton);
        QVERIFY(!dialog.IsMaximize());
        QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pFullSizeBtn"));
        QCOMPARE(dialog.GetSizeBtn()->toolTip(), QStringLiteral("最大化"));
    }

    // Under the sample theme the title glyphs are the buttons' icons, and
    // the size button takes the restore glyph with its name.
    void themeGivesTheTitleGlyphs()
    {
        QVERIFY(Test::applySampleTheme());
        {
            // The inner block ends the dialog's life before the theme is cleared below.
            CBaseDialog dialog;
            dialog.SetCloseBtnVisible(true);
            dialog.SetSizeBtnVisible(true);
            dialog.setGeometry(100, 100, 400, 300);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            CPushButton *close = titleButton(dialog, "m_pDialogCloseBtn");
            QVERIFY(!close->icon().isNull());
            QCOMPARE(close->iconSize(), QSize(36, 36));
            // The cache key changes with the icon's contents. A different key after the click
            // proves that the icon was exchanged, not just the button's name.
            const qint64 maximize = dialog.GetSizeBtn()->icon().cacheKey();
            QVERIFY(!dialog.GetSizeBtn()->icon().isNull());
            QTest::mouseClick(dialog.GetSizeBtn(), Qt::LeftButton);
            QCOMPARE(dialog.GetSizeBtn()->objectName(), QStringLiteral("m_pNormalSizeBtn"));
            QVERIFY(!dialog.GetSizeBtn()->icon().isNull());
            QVERIFY(dialog.GetSizeBtn()->icon().cacheKey() != maximize);
            // The glyph is drawn: dark strokes in the middle of the button.
            const QImage face = close->grab().toImage();
            // The scan walks the diagonal from (10, 10) to (25, 25), across the middle of a 36 by
            // 36 face. One pixel with a grey value below 160 counts as a stroke and ends the loop.
            bool stroke = false;
            for (int x = 10; x < 26 && !stroke; ++x)
                stroke = qGray(face.pixel(x, x)) < 160;
            QVERIFY(stroke);
        }
        Test::clearSampleTheme();
    }

    void titleButtonsAct()
    {
        CBaseDialog dialog;
        dialog.SetCloseBtnVisible(true);
        dialog.SetMinBtnVisible(true);
        QVERIFY(Test::showAndActivate(dialog));
        auto *extra = new QLabel(QStringLiteral("x"));
        dialog.AddTitleWidget(extra);
        // Layouts are worked out from posted events, so visibility and position are polled until
        // they settle. The order from the left is the added widget, minimise, close.
        QTRY_VERIFY(extra->isVisible());
        QTRY_VERIFY(extra->x() < titleButton(dialog, "m_pDialogMinBtn")->x());
        QVERIFY(titleButton(dialog, "m_pDialogMinBtn")->x() < dialog.GetCloseBtn()->x());

        QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void renamesTipsOnlyWithAFullList_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("three") << false;
        QTest::newRow("four") << true;
    }
    void renamesTipsOnlyWithAFullList()
    {
        QFETCH(bool, full);
        // The tips belong to the class, not to one dialog. The old list is kept here and set again
        // at the end, or later tests would meet the English tips.
        const QList<QString> saved = CBaseDialog::toolTipStrings();
        QCOMPARE(saved.size(), 4);
        // The position in the list decides the button: 0 is the close tip, 2 the size button's tip
        // while the window is normal. In the "three" row the last entry is dropped, and the stored
        // list of four must stay as it was.
        QList<QString> tips = {"Close", "Minimise", "Maximise", "Restore"};
        if (!full)
            tips.removeLast();

        // Made before the change, to set against `later`, which is made after it.
        CBaseDialog existing;
        CBaseDialog::setToolTipStrings(tips);
        QCOMPARE(CBaseDialog::toolTipStrings(), full ? tips : saved);
        CBaseDialog later;
        QCOMPARE(later.GetCloseBtn()->toolTip(), full ? tips.at(0) : saved.at(0));
        QCOMPARE(later.GetSizeBtn()->toolTip(), full ? tips.at(2) : saved.at(2));
        // Existing dialogs take the new tips at their next content.
        QCOMPARE(existing.GetCloseBtn()->toolTip(), saved.at(0));
        existing.SetContentWnd(new QLabel);
        QCOMPARE(existing.GetCloseBtn()->toolTip(), full ? tips.at(0) : saved.at(0));

        CBaseDialog::setToolTipStrings(saved);
        QCOMPARE(CBaseDialog::toolTipStrings(), saved);
    }

    void contentIsReplaced()
    {
        CBaseDialog dialog;
        auto *first = new QLabel(QStringLiteral("first"));
        auto *second = new QLabel(QStringLiteral("second"));
        dialog.SetContentWnd(first);
        dialog.SetContentWnd(second);
        QWidget *frame = dialog.GetSetUpUiWidget();
        QVERIFY(frame->layout());
        QCOMPARE(frame->layout()->count(), 1);
        QCOMPARE(frame->layout()->itemAt(0)->widget(), second);
        // The replaced widget leaves the layout but stays a child of the frame. It is therefore
        // still alive after the second call and is freed with the frame.
        QCOMPARE(first->parentWidget(), frame);
        QCOMPARE(frame->layout()->contentsMargins(), QMargins());
    }

    void nullContentWarns()
    {
        CBaseDialog dialog;
        auto *content = new QLabel;
        dialog.SetContentWnd(content);
        // The collector has to exist before the null call to catch its warning.
        Test::WarningCollector warnings;
        dialog.SetContentWnd(nullptr);
        QVERIFY(warnings.contains(QStringLiteral("CBaseDialog::SetContentWnd: Attempt to insert null QWidget")));
        // A null widget is refused before the old content is touched: the layout still holds the
        // same pointer.
        QCOMPARE(dialog.GetSetUpUiWidget()->layout()->itemAt(0)->widget(), content);
    }

    // Neither key closes the dialog or clicks a button, not even the
    // focused auto-default one.
    void dialogKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("buttonFocused");
        // Two focus places by four keys give eight rows, named like "escape edit" or "return
        // button".
        for (bool focused : {false, true}) {
            const char *where = focused ? "button" : "edit";
            QTest::newRow(qPrintable(QStringLiteral("escape %1").arg(where))) << int(Qt::Key_Escape) << focused;
            QTest::newRow(qPrintable(QStringLiteral("return %1").arg(where))) << int(Qt::Key_Return) << focused;
            QTest::newRow(qPrintable(QStringLiteral("enter %1").arg(where))) << int(Qt::Key_Enter) << focused;
            QTest::newRow(qPrintable(QStringLiteral("select %1").arg(where))) << int(Qt::Key_Select) << focused;
        }
    }
    void dialogKeysDoNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, buttonFocused);
        CBaseDialog dialog;
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *edit = new QLineEdit(content);
        auto *button = new QPushButton(QStringLiteral("Apply"), content);
        layout->addWidget(edit);
        layout->addWidget(button);
        dialog.SetContentWnd(content);
        QSignalSpy clicks(button, &QPushButton::clicked);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QVERIFY(Test::showAndActivate(dialog));
        // The cast gives both arms of the conditional one type; pointers to QPushButton and
        // QLineEdit do not convert to a common one by themselves.
        QWidget *target = buttonFocused ? static_cast<QWidget *>(button) : edit;
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Auto-default is what makes a stock QDialog click the focused button on Return. Without
        // it, a click count of zero would prove nothing.
        QVERIFY(button->autoDefault());

        Test::clickKey(target, key);
        // Leaves time for a delayed reaction before its absence is checked.
        QTest::qWait(10);
        QVERIFY(dialog.isVisible());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(rejected.count(), 0);
        // Other keys still reach the widgets.
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QStringLiteral("a"));
    }

    void titleFollowsTheDirection()
    {
        CBaseDialog dialog;
        // The order is left, top, right, bottom. The inset of 2 at the left moves to the right
        // when mirrored, and 2 is added at the bottom, so the two settings are no plain mror
        // images and the way back is checked as well.
        QCOMPARE(titleMargins(dialog), QMargins(2, 0, 0, 0));
        dialog.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(titleMargins(dialog), QMargins(0, 0, 2, 2));
        auto *label = titleBar(dialog)->findChild<QLabel *>(QStringLiteral("pTitleLabel"));
        QVERIFY(label->alignment() & Qt::AlignRight);
        dialog.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(titleMargins(dialog), QMargins(2, 0, 0, 0));
        QVERIFY(label->alignment() & Qt::AlignLeft);
    }

    void titleSetters()
    {
        CBaseDialog dialog;
        dialog.setTitleContentsMargins(1, 2, 3, 4);
        QCOMPARE(titleMargins(dialog), QMargins(1, 2, 3, 4));
        dialog.SetTitle(QStringLiteral("Devices"));
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Devices"));
        dialog.setTitleHeight(48);
        // The dialog is not shown here and its layout need not have run, so the limits are
        // compared instead of the current sizes.
        QCOMPARE(titleBar(dialog)->maximumHeight(), 48);
        dialog.setBtnSize(20, 22);
        QCOMPARE(dialog.GetSizeBtn()->maximumSize(), QSize(20, 22));
        dialog.HideTitle();
        // isHidden() tells of the title bar's own state; isVisible() would be false here anyway,
        // with the dialog not shown.
        QVERIFY(titleBar(dialog)->isHidden());
    }

    void closeButtonTakesAnEventFilter()
    {
        CBaseDialog dialog;
        FilterWidget filter;
        // A null filter must be accepted without harm, and must not stop the real one from being
        // installed afterwards.
        dialog.setCloseBtnEventFilter(nullptr);
        dialog.setCloseBtnEventFilter(&filter);
        // Changing the tool tip sends the button a change event at once, so the filter gets
        // something to count without a shown window or a mouse.
        dialog.GetCloseBtn()->setToolTip(QStringLiteral("x"));
        QVERIFY(filter.seen > 0);
    }

    void shadowFollowsUntilRemoved()
    {
        {
            // The block destroys this dialog, and its shadow with it, before the second half
            // counts the visible shadows again.
            CBaseDialog dialog;
            dialog.setShadowIsShow(1);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTRY_COMPARE(visibleShadows().size(), 1);
            dialog.hide();
            QTRY_COMPARE(visibleShadows().size(), 0);
        }
        CBaseDialog dialog;
        dialog.removeShadow();
        // The second call finds the shadow already gone and must do nothing. The setters and
        // show() after it must cope with the missing shadow too.
        dialog.removeShadow();
        dialog.setShadowIsShow(0);
        QVERIFY(!dialog.shadowIsShow());
        dialog.setRaiseTimer(10, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Gives a shadow shown with a delay time to turn up before the count of zero is taken.
        QTest::qWait(20);
        QCOMPARE(visibleShadows().size(), 0);
    }

    void shadowSurvivesItsParent()
    {
        auto *parent = new QWidget;
        auto *dialog = new CBaseDialog(parent);
        // The dialog's constructor makes the shadow as a child of the same parent, after the
        // dialog itself has become one, so the shadow is the last child.
        auto *shadow = qobject_cast<CShadowWidget *>(parent->children().last());
        QVERIFY(shadow);
        QCOMPARE(shadow->widget(), dialog);
        // The shadow may go first (it is a child of the parent): the dialog
        // must notice rather than free it again.
        dialog->setParent(nullptr);
        // This frees the shadow, while the dialog was taken out of the parent first and lives on.
        // The calls that follow would touch freed memory if the dialog kept a plain pointer to its
        // shadow.
        delete parent;
        dialog->setShadowIsShow(1);
        dialog->removeShadow();
        delete dialog;
    }

    void maximizeFollowsTheMode()
    {
        CBaseDialog dialog;
        dialog.setGeometry(50, 50, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Reaches by call the state that a click on the size button gives; the two queries have to
        // agree on it.
        dialog.Maximize();
        QVERIFY(dialog.IsMaximize());
        QVERIFY(dialog.IsMaximized(&dialog));
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output is included below by hand.
// Without it the class's meta-object would be undefined at link time.
QTEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
