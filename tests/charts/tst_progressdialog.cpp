#include "Button/PushButton.h"
#include "charts/Progress.h"
#include "charts/ProgressBar.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

class TestProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void form()
    {
        CProgress dialog;
        QCOMPARE(dialog.GetTitle(), QStringLiteral("Progress"));
        QCOMPARE(dialog.size(), QSize(374, 184));
        QVERIFY(dialog.GetConfirmBtn()->isHidden());
        QCOMPARE(dialog.progressLabel()->objectName(), QStringLiteral("pProgressLabel"));
        QCOMPARE(dialog.progressLabel()->geometry(), QRect(20, 25, 181, 16));
        QCOMPARE(dialog.progressBar()->objectName(), QStringLiteral("pProgressBar"));
        QCOMPARE(dialog.progressBar()->geometry(), QRect(10, 50, 331, 23));
        QCOMPARE(dialog.progressBar()->maximum(), 100);
        QCOMPARE(dialog.progressBar()->value(), 0);
        QVERIFY(!dialog.progressBar()->isTextVisible());
        dialog.SetProgressText(QStringLiteral("Exporting clips"));
        QCOMPARE(dialog.progressLabel()->text(), QStringLiteral("Exporting clips"));
    }

    void reportsMoveTheBar_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("value");
        QTest::newRow("half") << 0.5f << 50;
        QTest::newRow("almost") << 0.999f << 99;
        QTest::newRow("negative is ignored") << -0.2f << 30;
        QTest::newRow("huge caps") << 1e30f << 100;
    }
    void reportsMoveTheBar()
    {
        CProgress dialog;
        dialog.OnProgressChanged(0.3f);
        QFETCH(float, fraction);
        dialog.OnProgressChanged(fraction);
        QFETCH(int, value);
        QCOMPARE(dialog.progressBar()->value(), value);
    }

    void completionEndsExecOnce_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::newRow("one") << 1.0f;
        QTest::newRow("percentage by mistake") << 50.0f;
    }
    void completionEndsExecOnce()
    {
        QFETCH(float, fraction);
        CProgress dialog;
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QSignalSpy cancelled(&dialog, &CProgress::SignalCancel);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.OnProgressChanged(0.4f); });
        QTimer::singleShot(150, &dialog, [&dialog, fraction] { dialog.OnProgressChanged(fraction); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.progressBar()->value(), 100);
        QCOMPARE(accepted.count(), 1);
        // Later polls find the bar full but leave the closed dialog alone.
        QTest::qWait(350);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 0);
    }

    void pollPicksUpTheLastReport()
    {
        CProgress dialog;
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.OnProgressChanged(1.0f); // before it opens: nothing to end yet
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(accepted.count(), 1);
    }

    void cancelEmitsOnce_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("cancel") << false;
        QTest::newRow("close") << true;
    }
    void cancelEmitsOnce()
    {
        QFETCH(bool, closeButton);

        CProgress dialog;
        QSignalSpy cancelled(&dialog, &CProgress::SignalCancel);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.OnProgressChanged(0.6f);
        QTimer::singleShot(50, &dialog, [&dialog, closeButton] {
            QAbstractButton *button = closeButton ? static_cast<QAbstractButton *>(dialog.GetCloseBtn())
                                                  : dialog.GetCancelBtn();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(dialog.progressBar()->value(), 60);
    }
};

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
