/*
 * Checks the structure and signals of CTitleBar without showing it. Each test builds its own bar
 * and reaches the parts through the layout, the object names or a button's text. Host buttons come
 * from AddButton with a role number, and their clicks report that role together with the index
 * given to the bar's constructor. Mouse and hover events are delivered directly to the widgets,
 * and signal spies count what comes out.
 */
#include "Button/PushButton.h"
#include "pictures/TitleBar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// The layout as names: object name, the label's text, "stretch", or the
// button's text.
QStringList order(CTitleBar &bar)
{
    QStringList names;
    QLayout *layout = bar.layout();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // An item that holds no widget gives null here, and qobject_cast passes null through, so
        // items of other kinds add no entry.
        if (item->spacerItem()) {
            names << QStringLiteral("stretch");
        } else if (auto *label = qobject_cast<QLabel *>(item->widget())) {
            names << label->text();
        } else if (auto *button = qobject_cast<CPushButton *>(item->widget())) {
            // Buttons from AddButton have no object name and are listed by their text, while the
            // bar's own buttons are listed by name.
            names << (button->objectName().isEmpty() ? button->text() : button->objectName());
        }
    }
    return names;
}

// Returns the first match, or null when no button has the text. The callers use the result
// unchecked, so they ask for a text they have just added.
CPushButton *buttonWithText(CTitleBar &bar, const QString &text)
{
    for (CPushButton *button : bar.findChildren<CPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void buttonsGoBeforeTheFoldButton()
    {
        CTitleBar bar(QStringLiteral("North gate"), 4, nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("CTitleBar"));
        QCOMPARE(bar.GetIndex(), 4u);
        bar.AddButton(1, QStringLiteral("A"), QStringLiteral("first"), QIcon());
        bar.AddButton(2, QStringLiteral("B"), QString(), QIcon());
        // Host buttons stand between the stretch and the fold button in the order of the AddButton
        // calls: A, then B.
        QCOMPARE(order(bar), QStringList({QStringLiteral("m_pExInfoButton"), QStringLiteral("North gate"),
                                          QStringLiteral("stretch"), QStringLiteral("A"), QStringLiteral("B"),
                                          QStringLiteral("m_pExpandButton")}));
        QCOMPARE(buttonWithText(bar, QStringLiteral("A"))->size(), QSize(32, 24));
        QCOMPARE(buttonWithText(bar, QStringLiteral("A"))->toolTip(), QStringLiteral("first"));
        auto *label = bar.findChild<QLabel *>(QStringLiteral("label"));
        QCOMPARE(label->toolTip(), QStringLiteral("North gate"));
        // isHidden() reads the button's own hidden state. isVisible() would be false for every
        // child here, as the bar is never shown.
        QVERIFY(bar.findChild<CPushButton *>(QStringLiteral("m_pExInfoButton"))->isHidden());
        QCOMPARE(bar.layout()->spacing(), 3);
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(6, 0, 6, 0));
    }

    void blankButtonIsStillAdded()
    {
        CTitleBar bar(QStringLiteral("G"), 1, nullptr);
        bar.AddButton(7, QString(), QString(), QIcon());
        // The info button, the fold button and the new one make three. The label and the stretch
        // bring the layout to five items, with the new button at index 3.
        QCOMPARE(bar.findChildren<CPushButton *>().size(), 3);
        QCOMPARE(bar.layout()->count(), 5);
        auto *blank = qobject_cast<CPushButton *>(bar.layout()->itemAt(3)->widget());
        QVERIFY(blank);
        QCOMPARE(blank->size(), QSize(32, 24));
        QVERIFY(blank->text().isEmpty() && blank->toolTip().isEmpty());
    }

    void clicksCarryRoleAndGroup()
    {
        CTitleBar bar(QStringLiteral("G"), 9, nullptr);
        bar.AddButton(3, QStringLiteral("Del"), QString(), QIcon());
        QSignalSpy clicked(&bar, &CTitleBar::SignalBtnClicked);
        QTest::mouseClick(buttonWithText(bar, QStringLiteral("Del")), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Argument 0 is the role passed to AddButton, argument 1 the index passed to the
        // constructor.
        QCOMPARE(clicked.at(0).at(0).toInt(), 3);
        QCOMPARE(clicked.at(0).at(1).toUInt(), 9u);

        bar.EnableButton(3, false);
        QVERIFY(!buttonWithText(bar, QStringLiteral("Del"))->isEnabled());
        // A role that no button has must leave the others as they are: Del stays disabled, and the
        // click below adds no signal.
        bar.EnableButton(42, false);
        QTest::mouseClick(buttonWithText(bar, QStringLiteral("Del")), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        QSignalSpy expand(&bar, &CTitleBar::SignalExpandBtnClicked);
        QTest::mouseClick(bar.findChild<CPushButton *>(QStringLiteral("m_pExpandButton")), Qt::LeftButton);
        QCOMPARE(expand.count(), 1);
        QSignalSpy doubled(&bar, &CTitleBar::SignalDbClicked);
        // The double click goes to the bar itself, not to a button, and carries only the bar's
        // index.
        QTest::mouseDClick(&bar, Qt::LeftButton);
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toUInt(), 9u);
    }

    void foldStateRenamesTheButton()
    {
        CTitleBar bar(QStringLiteral("G"), 1, nullptr);
        // The pointer is taken once, before any renaming. After SetExpandState(false) a search for
        // this name would find nothing, while the pointer still leads to the same button.
        CPushButton *fold = bar.findChild<CPushButton *>(QStringLiteral("m_pExpandButton"));
        QCOMPARE(fold->toolTip(), QStringLiteral("Shrink"));
        QCOMPARE(fold->size(), QSize(22, 22));
        bar.SetExpandState(false);
        QCOMPARE(fold->objectName(), QStringLiteral("m_pFoldButton"));
        // The tool tip names what a click would do, not the present state: a folded bar offers
        // Expand.
        QCOMPARE(fold->toolTip(), QStringLiteral("Expand"));
        bar.SetExpandState(true);
        QCOMPARE(fold->objectName(), QStringLiteral("m_pExpandButton"));
        QCOMPARE(fold->toolTip(), QStringLiteral("Shrink"));
    }

    void hoverSignals()
    {
        CTitleBar bar(QStringLiteral("G"), 1, nullptr);
        QSignalSpy enter(&bar, &CTitleBar::SignalEnter);
        QSignalSpy leave(&bar, &CTitleBar::SignalLeave);
        QSignalSpy show(&bar, &CTitleBar::SignalShowExInfo);
        QSignalSpy hide(&bar, &CTitleBar::SignalHideExInfo);
        // Events built on the stack and handed over with sendEvent are handled before it returns,
        // so the counts can be checked at once, and no real pointer is needed.
        QEvent in(QEvent::Enter);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&bar, &in);
        QApplication::sendEvent(&bar, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        auto *info = bar.findChild<CPushButton *>(QStringLiteral("m_pExInfoButton"));
        // The info button starts hidden, so its hidden state is lifted before the pointer is said
        // to enter it.
        info->show();
        QApplication::sendEvent(info, &in);
        QCOMPARE(show.count(), 1);
        QApplication::sendEvent(info, &out);
        QCOMPARE(hide.count(), 1);
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
