/*
 * Checks the field that offers completed texts built from prefix and suffix pairs. Changing the
 * inner edit's text rebuilds the list's model, and most tests read the candidates straight from
 * that model without showing a window. The last one shows the field, types a character and clicks
 * the offered row, which must replace the text and close the list.
 */
#include "fields/AffixLineEdit.h"
#include "itemviews/DropListView.h"

#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Needs no open list, because the view and its model exist as soon as the field is built.
QStringList candidates(const CAffixLineEdit &edit)
{
    QStringList rows;
    const QAbstractItemModel *model = edit.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

} // namespace

class TestAffixLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void onePairCompletesTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        // "1" lacks both parts and gets CH in front and -A behind.
        QTest::newRow("1") << "1" << QStringList{"CH1-A"};
        QTest::newRow("CH1") << "CH1" << QStringList{"CH1-A"};
        // The part already typed is not repeated: "CH1" needs the whole suffix, "CH1-" just its
        // last letter, and "CH1-A" is complete and gets no offer.
        QTest::newRow("CH1-") << "CH1-" << QStringList{"CH1-A"};
        QTest::newRow("CH1-A") << "CH1-A" << QStringList{};
        // "C" already begins the prefix, so the prefix is not put in front and the suffix alone is
        // added.
        QTest::newRow("C") << "C" << QStringList{"C-A"};
        // Lower case "ch" does not count as the prefix, so CH is put in front of it.
        QTest::newRow("case counts") << "ch1" << QStringList{"CHch1-A"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void onePairCompletesTheText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        CAffixLineEdit edit;
        edit.addAffixText(QStringLiteral("CH"), QStringLiteral("-A"));
        // A new edit is empty, and setting an empty text on it would be no change and raise no
        // signal. The seed makes each row a real change, and its own candidates must vanish with
        // it.
        edit.lineEdit()->setText(QStringLiteral("seed"));
        edit.lineEdit()->setText(typed);
        QCOMPARE(candidates(edit), offered);
    }

    void pairsGiveOneRowPerCandidate()
    {
        CAffixLineEdit edit;
        edit.addAffixText(QStringLiteral("CH"), QStringLiteral("-A"));
        // The same pair a second time must not give a second row: four calls lead to three
        // candidates, in the order the pairs were added.
        edit.addAffixText(QStringLiteral("CH"), QStringLiteral("-A"));
        edit.addAffixText(QStringLiteral("IP"), QString());
        edit.addAffixText(QStringLiteral("D"), QStringLiteral("-B"));
        edit.lineEdit()->setText(QStringLiteral("1"));
        QCOMPARE(candidates(edit), (QStringList{"CH1-A", "IP1", "D1-B"}));
        // A text that starts the prefix of a pair without a suffix gets nothing from it.
        edit.lineEdit()->setText(QStringLiteral("I"));
        // "I" begins neither CH nor D, so those two pairs complete it in full.
        QCOMPARE(candidates(edit), (QStringList{"CHI-A", "DI-B"}));
        edit.lineEdit()->setText(QString());
        QVERIFY(candidates(edit).isEmpty());
    }

    void removingPairs()
    {
        CAffixLineEdit edit;
        for (const char *prefix : {"A", "B", "C"})
            edit.addAffixText(QString::fromLatin1(prefix), QStringLiteral("x"));
        // Positions past the end or below zero are ignored, so all three pairs stay.
        edit.removeAffix(5);
        edit.removeAffix(-1);
        QCOMPARE(edit.affixCount(), 3);
        // The count is cut to what is there: from position 1 just B and C can go, which leaves A.
        edit.removeAffix(1, 10);
        QCOMPARE(edit.affixCount(), 1);
        edit.lineEdit()->setText(QStringLiteral("1"));
        QCOMPARE(candidates(edit), QStringList{"A1x"});
        edit.removeAffix(0);
        QCOMPARE(edit.affixCount(), 0);
    }

    void aChosenCandidateBecomesTheText()
    {
        QWidget window;
        auto *edit = new CAffixLineEdit(&window);
        // There is no layout in this window, so the field needs its place and size set by hand.
        edit->setGeometry(10, 10, 200, 32);
        edit->addAffixText(QStringLiteral("CH"), QStringLiteral("-A"));
        window.resize(240, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The inner edit takes the typing, so it gets the focus and not the outer field.
        edit->lineEdit()->setFocus();
        QTest::keyClick(edit->lineEdit(), Qt::Key_1);
        QTRY_VERIFY(edit->view()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), edit->view());
        const QRect row = edit->view()->visualRect(edit->view()->model()->index(0, 0));
        QTest::mouseClick(edit->view()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(edit->text(), QStringLiteral("CH1-A"));
        QVERIFY(!edit->view()->isVisible());
    }
};

QTEST_MAIN(TestAffixLineEdit)
#include "tst_affixlineedit.moc"
