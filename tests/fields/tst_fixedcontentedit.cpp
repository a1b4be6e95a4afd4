/*
 * Drives the fixed-content field and the search field with key events, clipboard text and direct
 * calls, then compares what the widgets report. The test functions build their own widgets, so
 * they can run in any order. The suffix test is fed by the rows of its _data function and runs
 * once per row. main runs both test classes under one QApplication and folds their results into
 * one exit code.
 */
#include "fields/FixedContentLineEdit.h"
#include "fields/SearchLineEdit.h"
#include "widgets/FilterLineEdit.h"

#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

class TestFixedContentLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void prefixIsStrippedFromAPaste()
    {
        CFixedContentLineEdit edit;
        edit.SetLabelText(CFancyLineEdit::Left, QStringLiteral("ID-"));
        // A positive left text margin shows that the prefix label has claimed its room before the
        // paste.
        QVERIFY(edit.textMargins().left() > 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("ID-42"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("42"));
    }

    void suffixIsStrippedAfterEveryChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("5kg") << "5kg" << "5";
        QTest::newRow("55kg") << "55kg" << "55";
        // The suffix goes as soon as it is complete, not once at the end: 5kg is cut to 5 on the
        // g, the next keys make 51kg, and that is cut to 51.
        QTest::newRow("5kg then 1kg") << "5kg1kg" << "51";
        // A lone k is only part of the suffix, so it stays.
        QTest::newRow("no suffix") << "5k" << "5k";
    }
    void suffixIsStrippedAfterEveryChange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        CFixedContentLineEdit edit;
        edit.SetLabelText(CFancyLineEdit::Right, QStringLiteral("kg"));
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), text);
    }

    void hiddenPrefixStripsNothing()
    {
        QWidget host;
        auto *edit = new CFixedContentLineEdit(&host);
        edit->SetLabelText(CFancyLineEdit::Left, QStringLiteral("ID-"));
        // Hiding the label comes before setText, so the result shows that stripping depends on the
        // label being visible, not just on its text.
        edit->SetLabelVisible(CFancyLineEdit::Left, false);
        edit->setText(QStringLiteral("ID-42"));
        QCOMPARE(edit->text(), QStringLiteral("ID-42"));
        // A side that never had text stays hidden.
        edit->SetLabelVisible(CFancyLineEdit::Right, true);
        // The host is shown before the checks, so a label cannot count as hidden merely because
        // its window is.
        host.show();
        QVERIFY(!edit->IsLabelVisible(CFancyLineEdit::Right));
        QVERIFY(!edit->IsLabelVisible(CFancyLineEdit::Left));
    }

    void labelMarginActsAtTheNextLabelText()
    {
        CFixedContentLineEdit edit;
        edit.SetLabelText(CFancyLineEdit::Left, QStringLiteral("ID-"));
        auto *layout = qobject_cast<QHBoxLayout *>(edit.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins().left(), 8);
        // A new margin is only stored here: the layout keeps 8 until the next SetLabelText, which
        // applies 20 even though the text is the same.
        edit.SetLabelMargin(CFancyLineEdit::Left, 20);
        QCOMPARE(layout->contentsMargins().left(), 8);
        edit.SetLabelText(CFancyLineEdit::Left, QStringLiteral("ID-"));
        QCOMPARE(layout->contentsMargins().left(), 20);
    }
};

class TestSearchLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void alwaysThirtyHigh()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *search = new CSearchLineEdit(&host);
        // The stretch would let the field grow towards the host's 400 pixels, so a height of 30
        // shows that it holds its own.
        layout->addWidget(search, 1);
        host.resize(300, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(search->height(), 30);
        QCOMPARE(search->objectName(), QStringLiteral("CSearchLineEditUi"));
        auto *filter = search->findChild<CFilterLineEdit *>(QStringLiteral("m_pFilterLineEdit"));
        QVERIFY(filter);
        QCOMPARE(filter->placeholder(), QStringLiteral("Search"));
        QVERIFY(filter->IsButtonVisible(CFancyLineEdit::Left));
    }

    void returnSearchesAndFilterIsPassedOn()
    {
        CSearchLineEdit search;
        auto *filter = search.findChild<CFilterLineEdit *>(QStringLiteral("m_pFilterLineEdit"));
        QSignalSpy searched(&search, &CSearchLineEdit::SignalSearch);
        QSignalSpy filtered(&search, &CSearchLineEdit::SignalFilterChanged);
        // Return searches even while the filter is empty.
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(searched.count(), 1);
        QTest::keyClicks(filter, QStringLiteral("ab"));
        // The number of filter signals is left open; what counts is that the last one carries the
        // full text.
        QVERIFY(!filtered.isEmpty());
        QCOMPARE(filtered.last().first().toString(), QStringLiteral("ab"));
        QCOMPARE(search.GetCurrentFilterText(), QStringLiteral("ab"));
        search.SetFocusToButton();
        QCOMPARE(search.GetCurrentFilterText(), QStringLiteral("ab"));
        search.ClearFilterText();
        QCOMPARE(search.GetCurrentFilterText(), QString());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestFixedContentLineEdit test;
        // OR keeps an earlier failure when a later run passes. The result marks failure and is not
        // a count: 1 and 3 failed tests give 3.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestSearchLineEdit test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_fixedcontentedit.moc"
