// Tips and their shadows must survive the application style changing under
// them: the theme applied again (another brand colour, the other reading
// direction), Qt's own style swapped, tips raised or pictured while Qt
// re-polishes every widget, tips whose target is gone.
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"
#include "widgets/ValidateLineEdit.h"
#include "widgets/ValidateTextEdit.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

const QColor kBrand(0xe7, 0x25, 0x28);
const int kRounds = 6;


enum Restyle { ThemeAgain, OtherDirection, QtStyle };

bool restyle(Restyle how, int round)
{
    const QColor brand = QColor::fromHsv(round * 50 % 360, 200, 200);
    switch (how) {
    case ThemeAgain:
        return Test::applyReadmeTheme(brand, false);
    case OtherDirection:
        return Test::applyReadmeTheme(brand, round % 2 == 0);
    case QtStyle:
        qApp->setStyle(QStyleFactory::create(round % 2 ? QStringLiteral("Fusion") : QStringLiteral("Windows")));
        return true;
    }
    return false;
}

void addRestyleRows()
{
    QTest::addColumn<int>("how");
    QTest::newRow("theme again") << int(ThemeAgain);
    QTest::newRow("other direction") << int(OtherDirection);
    QTest::newRow("Qt style") << int(QtStyle);
}

// Draws a still picture of a bubble whenever its style changes, as a
// preview of the theme does.
class BubblePicture : public QWidget
{
public:
    using QWidget::QWidget;
    int drawn = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            CToolLabel picture(QStringLiteral("Picture"), nullptr);
            picture.adjustSize();
            if (!picture.grab().isNull())
                ++drawn;
        }
        QWidget::changeEvent(event);
    }
};

// Raises a tip at its widget whenever the widget's style changes, as a field
// that checks its text again would.
class TipOnStyleChange : public QWidget
{
public:
    using QWidget::QWidget;
    int raised = 0;
    static TipOnStyleChange *firstRaiser; // since the test last cleared it

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            ++raised;
            if (!firstRaiser)
                firstRaiser = this;
            CToolTip::showText(QStringLiteral("Restyled"), this, CToolTip::AboveLeft, 0);
        }
        QWidget::changeEvent(event);
    }
};

TipOnStyleChange *TipOnStyleChange::firstRaiser = nullptr;

} // namespace

class TestRestyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Test::applyReadmeTheme(kBrand, false));
    }

    void cleanup()
    {
        delete CToolLabel::instance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Test::applyReadmeTheme(kBrand, false));
    }

    // A bubble pictured during the re-polish leaves the tip on screen alone.
    void tipSurvivesABubblePictureDuringRestyle_data() { addRestyleRows(); }
    void tipSurvivesABubblePictureDuringRestyle()
    {
        QFETCH(int, how);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new QWidget(&window);
        field->setMinimumSize(80, 24);
        layout->addWidget(field);
        QVector<BubblePicture *> pictures;
        for (int i = 0; i < 4; ++i) {
            pictures << new BubblePicture(&window);
            layout->addWidget(pictures.last());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int round = 0; round < kRounds; ++round) {
            CToolTip::showText(QStringLiteral("Shown %1").arg(round), field, CToolTip::AboveLeft, 60000);
            QPointer<CToolLabel> shown = CToolLabel::instance();
            QVERIFY(shown);
            const int drawnBefore = pictures.first()->drawn;
            QVERIFY(restyle(Restyle(how), round));
            QApplication::processEvents();
            QVERIFY(pictures.first()->drawn > drawnBefore);
            QVERIFY(shown);
            QCOMPARE(CToolLabel::instance(), shown.data());
            QCOMPARE(CToolTip::text(), QStringLiteral("Shown %1").arg(round));
        }
    }

    // A hidden tip replaced by one raised during the re-polish goes later,
    // never in the middle of Qt's walk over the widgets; one shown again is
    // not deleted at all.
    void tipRaisedDuringRestyle_data() { addRestyleRows(); }
    void tipRaisedDuringRestyle()
    {
        QFETCH(int, how);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QVector<TipOnStyleChange *> targets;
        for (int i = 0; i < 4; ++i) {
            targets << new TipOnStyleChange(&window);
            targets.last()->setMinimumSize(80, 24);
            layout->addWidget(targets.last());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int round = 0; round < kRounds; ++round) {
            CToolTip::showText(QStringLiteral("Hidden"), QPoint(200, 200));
            QPointer<CToolLabel> hidden = CToolLabel::instance();
            CToolTip::hideTipImmediately();
            QVERIFY(hidden && !CToolTip::isVisible());
            QWidget *hiddenParent = hidden->parentWidget();
            const int raisedBefore = targets.first()->raised;
            TipOnStyleChange::firstRaiser = nullptr;
            QVERIFY(restyle(Restyle(how), round));
            QVERIFY(targets.first()->raised > raisedBefore);
            QVERIFY(CToolTip::isVisible());
            QCOMPARE(CToolTip::text(), QStringLiteral("Restyled"));
            // Qt walks the widgets in no set order: the first target to raise
            // its tip decides. A hidden tip of another parent (the first
            // round's has none) is replaced and deleted later; the hidden tip
            // of that very target is shown again in its windows.
            QVERIFY(TipOnStyleChange::firstRaiser);
            if (hiddenParent != TipOnStyleChange::firstRaiser)
                QTRY_VERIFY(!hidden);
            else
                QCOMPARE(CToolLabel::instance(), hidden.data());
            QVERIFY(CToolTip::isVisible());
        }
    }

    // Fields that refuse a character of their initial text, on a page that
    // is hidden or shown, through every kind of style change.
    void fieldsWithForbiddenText_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden page") << false;
        QTest::newRow("shown page") << true;
    }
    void fieldsWithForbiddenText()
    {
        QFETCH(bool, shown);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        auto *text = new CValidateTextEdit(&page);
        auto *line = new CValidateLineEdit(&page);
        layout->addWidget(text);
        layout->addWidget(line);
        layout->addWidget(new BubblePicture(&page));
        if (shown) {
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
        }
        text->setPlainText(QStringLiteral("Notes: a/b"));
        line->setText(QStringLiteral("c:d"));
        QCOMPARE(CToolTip::isVisible(), shown);
        for (int round = 0; round < kRounds; ++round) {
            QVERIFY(restyle(Restyle(round % 3), round));
            QApplication::processEvents();
        }
        QCOMPARE(text->toPlainText(), QStringLiteral("Notes ab"));
        QCOMPARE(line->text(), QString());
    }

    // A tip whose target died takes the next style change in its stride.
    void tipWhoseTargetDied_data() { addRestyleRows(); }
    void tipWhoseTargetDied()
    {
        QFETCH(int, how);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *target = new QWidget(&window);
        target->setGeometry(10, 10, 80, 24);
        target->show();
        CToolTip::showText(QStringLiteral("Orphan"), target, CToolTip::AboveLeft, 60000);
        QVERIFY(CToolTip::isVisible());
        delete target;
        QVERIFY(!CToolLabel::instance());
        CToolTip::showText(QStringLiteral("Unparented"), QPoint(200, 200));
        QPointer<CToolLabel> shown = CToolLabel::instance();
        for (int round = 0; round < 2; ++round) {
            QVERIFY(restyle(Restyle(how), round));
            QApplication::processEvents();
        }
        QVERIFY(shown && shown->isVisible());
    }

    // A label built only to be painted is no tip of CToolTip's.
    void pictureIsNotTheCurrentTip()
    {
        QWidget target;
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        CToolTip::showText(QStringLiteral("Current"), &target, CToolTip::BelowLeft, 60000);
        QPointer<CToolLabel> shown = CToolLabel::instance();
        {
            CToolLabel picture(QStringLiteral("Picture"), nullptr);
            QCOMPARE(CToolLabel::instance(), shown.data());
        }
        QApplication::processEvents();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("Current"));
    }
};

QTEST_MAIN(TestRestyle)
#include "tst_restyle.moc"
