// What a themed widget costs beside Qt's own, under the sample bundle's whole
// style sheet applied to the application: creating, polishing and showing
// buttons and line edits, showing and hiding tooltips, and the theme's
// start-up against Qt parsing the finished style sheet.
#include "BenchSupport.h"

#include "Button/PushButton.h"
#include "dialogs/BaseDialog.h"
#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/LineEdit.h"
#include "widgets/ShadowWidget.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBundle = QStringLiteral(TOVALIN_SAMPLE_BUNDLE);
constexpr int kWidgets = 1000;
constexpr int kTips = 1000;
constexpr int kDialogs = 100;
constexpr double kWidgetGoal = 1.5;

// Best of `rounds` runs of work, each after an untimed prepare.
double bestMsAfter(const std::function<void()> &prepare, const std::function<void()> &work, int rounds = 5)
{
    double best = -1;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

// The theme's part of start-up: register the bundle, then turn its palette
// words into colours. Empty when the bundle does not register.
QString themeStyleSheet()
{
    QString sheet;
    if (!Tovalin::InitResourceWithMark(kBundle, {}, sheet, false))
        return QString();
    return Tovalin::TransStyleSheetMark(sheet, true);
}

// Qt parses the application's style sheet when the first widget polishes,
// not in setStyleSheet: one probe widget makes the parse part of the time.
void applyAndParse(const QString &styleSheet)
{
    qApp->setStyleSheet(styleSheet);
    QWidget probe;
    probe.ensurePolished();
}

void benchThemeStartUp(const QString &finalSheet)
{
    // Each round starts from an application without a style sheet, so Qt's
    // caches of the earlier round are gone.
    // A round takes about a millisecond: many rounds find an undisturbed one.
    const auto clear = [] { qApp->setStyleSheet(QString()); };
    const int rounds = 50;
    const double whole = bestMsAfter(clear, [] { applyAndParse(themeStyleSheet()); }, rounds);
    const double engine = bestMsAfter(clear, [] { themeStyleSheet(); }, rounds);
    const double parse = bestMsAfter(clear, [&] { applyAndParse(finalSheet); }, rounds);
    Bench::report(QStringLiteral("theme start-up: InitResourceWithMark + TransStyleSheetMark + setStyleSheet"),
                  whole, QStringLiteral("setStyleSheet of the final text"), parse, 1.5);
    Bench::report(QStringLiteral("theme engine: InitResourceWithMark + TransStyleSheetMark"), engine,
                  QStringLiteral("Qt's parse of the final text"), parse, 0.5);
}

// kWidgets children of one shown parent: created, polished, shown and laid
// out, the events that follow processed, then all deleted.
template <typename Widget>
void showMany(const std::function<void(QWidget *, int)> &configure)
{
    QWidget parent;
    parent.resize(800, 600);
    for (int i = 0; i < kWidgets; ++i) {
        auto *widget = new Widget(&parent);
        configure(widget, i);
        widget->move((i % 10) * 80, (i / 10 % 30) * 20);
    }
    parent.show();
    QApplication::processEvents();
}

// Our widget beside Qt's under the whole theme; then beside Qt's given our
// type's rules (the theme's type selector renamed to Qt's class), which
// tells the style-sheet engine's share apart from our own code's.
template <typename Ours, typename Theirs>
void benchWidgets(const QString &name, const QString &baseline, const QString &finalSheet,
                  const std::function<void(QWidget *, int)> &configure)
{
    const double ours = Bench::bestMs([&] { showMany<Ours>(configure); });
    const double theirs = Bench::bestMs([&] { showMany<Theirs>(configure); });
    // The sheet's rules name our classes, so the plain Qt widget is styled by
    // none of them: it informs, the same widget given the same rules is the goal.
    Bench::inform(name, ours, baseline, theirs);

    const QString ourSelector = QStringLiteral("Tovalin--") + QString::fromLatin1(Ours::staticMetaObject.className()).section(QStringLiteral("::"), -1);
    const QString theirSelector = QString::fromLatin1(Theirs::staticMetaObject.className());
    qApp->setStyleSheet(QString(finalSheet).replace(ourSelector, theirSelector));
    const double alike = Bench::bestMs([&] { showMany<Theirs>(configure); });
    qApp->setStyleSheet(finalSheet);
    Bench::report(name, ours, baseline + QStringLiteral(" given the same rules"), alike, kWidgetGoal);
}

// A dialog of Qt's classes with the visible parts of a themed one: a
// frameless dialog with a title row (a label and three tool buttons), a
// content frame and a bottom row of two push buttons, and beside it a
// frameless translucent window standing for the shadow.
class PlainDialog : public QDialog
{
public:
    PlainDialog()
        : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
        , m_shadow(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint))
    {
        m_shadow->setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = new QVBoxLayout(this);
        auto *title = new QWidget(this);
        auto *titleRow = new QHBoxLayout(title);
        titleRow->addWidget(new QLabel(QStringLiteral("Title"), title), 1);
        for (int i = 0; i < 3; ++i)
            titleRow->addWidget(new QToolButton(title));
        layout->addWidget(title);
        layout->addWidget(new QFrame(this), 1);
        auto *bottom = new QWidget(this);
        auto *bottomRow = new QHBoxLayout(bottom);
        bottomRow->addStretch();
        bottomRow->addWidget(new QPushButton(QStringLiteral("OK"), bottom));
        bottomRow->addWidget(new QPushButton(QStringLiteral("Cancel"), bottom));
        layout->addWidget(bottom);
    }
    ~PlainDialog() override { delete m_shadow; }

protected:
    void showEvent(QShowEvent *event) override
    {
        m_shadow->setGeometry(geometry().adjusted(-12, -12, 12, 12));
        m_shadow->show();
        QDialog::showEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        m_shadow->hide();
        QDialog::hideEvent(event);
    }

private:
    QWidget *m_shadow;
};

// kDialogs dialogs, one after another: shown, its events processed, closed
// and deleted.
template <typename Dialog>
void openAndClose()
{
    for (int i = 0; i < kDialogs; ++i) {
        auto *dialog = new Dialog;
        dialog->resize(400, 300);
        dialog->show();
        QApplication::processEvents();
        dialog->close();
        QApplication::processEvents();
        delete dialog;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void benchDialogs()
{
    const double ours = Bench::bestMs(openAndClose<Tovalin::CBaseDialog>);
    const double alike = Bench::bestMs(openAndClose<PlainDialog>);
    const double empty = Bench::bestMs(openAndClose<QDialog>);
    Bench::report(QStringLiteral("100 CBaseDialog shown and closed"), ours,
                  QStringLiteral("the same parts from Qt classes"), alike, kWidgetGoal);
    Bench::inform(QStringLiteral("100 CBaseDialog shown and closed"), ours, QStringLiteral("an empty QDialog"), empty);
}

void benchTips()
{
    const auto round = [](const std::function<void(const QPoint &, const QString &)> &show,
                          const std::function<void()> &hide) {
        for (int i = 0; i < kTips; ++i) {
            show(QPoint(100 + i % 200, 100 + i % 100), QStringLiteral("Tip number %1").arg(i));
            QApplication::processEvents();
            hide();
            QApplication::processEvents();
            // processEvents outside a running loop leaves deleteLater() to
            // the loop; a host's loop would run it here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    const double ours = Bench::bestMs([&] {
        round([](const QPoint &pos, const QString &text) { Tovalin::CToolTip::showText(pos, text, nullptr); },
              [] { Tovalin::CToolTip::hideTipImmediately(); });
    });
    const double theirs = Bench::bestMs([&] {
        round([](const QPoint &pos, const QString &text) { QToolTip::showText(pos, text); },
              [] { QToolTip::hideText(); });
    });
    Bench::inform(QStringLiteral("1000 CToolTip::showText + hideTipImmediately"), ours,
                  QStringLiteral("QToolTip::showText + hideText"), theirs);

    // hideText only starts a 300 ms timer, so the next showText re-texts the
    // tip still on screen. Hiding Qt's label outright makes it build a new
    // tip for every show.
    const double rebuilt = Bench::bestMs([&] {
        round([](const QPoint &pos, const QString &text) { QToolTip::showText(pos, text); },
              [] {
                  for (QWidget *window : QApplication::topLevelWidgets()) {
                      if (window->objectName() == QLatin1String("qtooltip_label"))
                          window->hide();
                  }
              });
    });
    Bench::report(QStringLiteral("1000 CToolTip::showText + hideTipImmediately"), ours,
                  QStringLiteral("QToolTip::showText, its label rebuilt"), rebuilt, 2.0);
}

// Repainting a visible tip with its shadow, against painting the same tip
// with the shadow set switched off while its frame keeps its size.
void benchTipRepaint()
{
    constexpr int kRepaints = 500;
    Tovalin::CToolTip::showText(QStringLiteral("A tip repainted again and again"), QPoint(300, 300));
    Tovalin::CToolLabel *tip = Tovalin::CToolLabel::instance();
    Tovalin::CShadowWidget *shadow = tip ? tip->shadow() : nullptr;
    if (!shadow || shadow->shadowMode() == Tovalin::CShadowWidget::NoShadow) {
        std::fprintf(stderr, "bench_widgets: the sample theme's tip has no shadow\n");
        return;
    }
    QApplication::processEvents();
    const auto repaint = [&] {
        for (int i = 0; i < kRepaints; ++i)
            shadow->repaint();
    };
    const double ours = Bench::bestMs(repaint);
    shadow->setShadowMode(Tovalin::CShadowWidget::NoShadow);
    const double plain = Bench::bestMs(repaint);
    shadow->setShadowMode(Tovalin::CShadowWidget::ShadowSet1);
    Tovalin::CToolTip::hideTipImmediately();
    Bench::report(QStringLiteral("500 repaints of a visible tip with its shadow"), ours,
                  QStringLiteral("the same tip without shadow"), plain, kWidgetGoal);
}

// The offscreen platform warns for every window it cannot raise or size
// by hint; those lines would bury the table.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(dropPlatformNotes);
    // One optional argument picks the cases whose key contains it, to profile one alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty()) {
        // Each case in a fresh process: what one case leaves in Qt's caches
        // (the theme case re-registers the bundle and re-sets the sheet many
        // times) must not speed up or slow down the next one's baseline.
        int failed = 0;
        for (const char *key : {"theme", "button", "lineedit", "dialog", "tooltip"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QLatin1String(key)});
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                ++failed;
            const QByteArray rows = child.readAllStandardOutput();
            std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
        }
        return failed ? 1 : 0;
    }
    const auto wanted = [&](const char *key) { return only.isEmpty() || QLatin1String(key).contains(only); };

    const QString finalSheet = themeStyleSheet();
    if (finalSheet.isEmpty()) {
        std::fprintf(stderr, "bench_widgets: the sample bundle did not register\n");
        return 1;
    }
    std::printf("sample style sheet: %d characters\n", finalSheet.size());
    if (wanted("theme"))
        benchThemeStartUp(finalSheet);

    // Everything below runs under the whole theme, as a host would.
    qApp->setStyleSheet(finalSheet);

    if (wanted("button"))
        benchWidgets<Tovalin::CPushButton, QPushButton>(
            QStringLiteral("1000 CPushButton created, polished, shown"), QStringLiteral("QPushButton"), finalSheet,
            [](QWidget *w, int i) { static_cast<QPushButton *>(w)->setText(QStringLiteral("Button %1").arg(i)); });
    if (wanted("lineedit"))
        benchWidgets<Tovalin::CLineEdit, QLineEdit>(
            QStringLiteral("1000 CLineEdit created, polished, shown"), QStringLiteral("QLineEdit"), finalSheet,
            [](QWidget *w, int i) { static_cast<QLineEdit *>(w)->setText(QStringLiteral("Text %1").arg(i)); });
    if (wanted("dialog"))
        benchDialogs();
    if (wanted("tooltip")) {
        benchTips();
        benchTipRepaint();
    }
    return 0;
}
