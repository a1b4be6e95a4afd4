/*
 * Shows the dialogs under an applied theme and reads pixels and geometry back, so a lost border,
 * shadow or glyph fails even where the properties look right. The theme is set once before the
 * first test and cleared after the last, and the tests in between rely on it. Tables of maker
 * functions run one test over several dialog classes. Expected colours come from the theme's own
 * marks, from a control shown alone or from a neighbouring pixel; grey limits cover the rest.
 */
#include "common/LookSupport.h"
#include "common/TestSupport.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/BaseDialogWithBottom.h"
#include "dialogs/InfoDlg.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "dialogs/PrintCaptureDialog.h"
#include "dialogs/SnapShotDialog.h"
#include "Button/CommandButton.h"
#include "fields/ComboBox.h"
#include "fields/PathComboBox.h"
#include "dialogs/WarningDlg.h"
#include "foundation/Initialization.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/Dialog.h"
#include "widgets/ShadowWidget.h"
#include "widgets/TextEdit.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtGui/QTextTable>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <memory>

using namespace Tovalin;

namespace {

using DialogMaker = std::function<CBaseDialog *()>;

// Looks at the direct children of the document's root frame and takes the first table. A table
// nested deeper is not found. The result is null when there is none, so the callers check it
// before use.
QTextTable *reportTable(CPrintCaptureDialog &dialog)
{
    for (QTextFrame *frame : dialog.GetTextEdit()->document()->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// The name and the time are set before LoadPrint() runs. The tests call this before they look for
// the table.
void fillReport(CPrintCaptureDialog &dialog)
{
    dialog.SetName(QStringLiteral("North gate"));
    dialog.SetTime(QStringLiteral("2026-12-26 10:15:00"));
    dialog.LoadPrint();
}

} // namespace

// addColumn() and QFETCH need the type known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogMaker)

// Dialogs under the README's set-up of the sample theme.
class TestDialogLook : public QObject
{
    Q_OBJECT
private slots:
    // When this check fails QtTest skips the test functions, which would otherwise measure dialogs
    // without the theme.
    void initTestCase() { QVERIFY(Test::applyReadmeTheme(QColor(0xe7, 0x25, 0x28))); }
    void cleanupTestCase()
    {
        Test::clearSampleTheme();
    }

    // A white dialog over a white window: its edge shows by the shadow
    // around it, drawn in the margin outside the dialog.
    void dialogCastsShadow_data()
    {
        QTest::addColumn<DialogMaker>("make");
        // The table holds a function and not a dialog, so the widget is made when its row runs.
        // The caller owns what the function returns.
        QTest::newRow("base dialog") << DialogMaker([] { return new CBaseDialog; });
        QTest::newRow("with bottom row") << DialogMaker([] { return new CBaseDialogWithBottom; });
        QTest::newRow("message box") << DialogMaker([] { return new CWarningDlg; });
        QTest::newRow("print capture") << DialogMaker([] { return new CPrintCaptureDialog; });
    }
    void dialogCastsShadow()
    {
        QFETCH(DialogMaker, make);
        QWidget backdrop;
        backdrop.setGeometry(0, 0, 900, 800);
        backdrop.show();
        // Declared after the backdrop and so destroyed before it. The dialog then leaves its
        // parent's list of children by itself and is not freed a second time.
        std::unique_ptr<CBaseDialog> dialog(make());
        // The flags are passed again because setParent() without them would clear the window
        // flags, and the dialog would become a plain child inside the backdrop.
        dialog->setParent(&backdrop, dialog->windowFlags());
        dialog->move(120, 100);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The shadow is a window of the dialog's parent.
        CShadowWidget *shadow = nullptr;
        // Other shadows may exist in the application; the right one is known by the widget it
        // refers to.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *each = qobject_cast<CShadowWidget *>(window);
            if (each && each->widget() == dialog.get())
                shadow = each;
        }
        QVERIFY(shadow);
        QCOMPARE(shadow->shadowMode(), CShadowWidget::ShadowSet1);
        QTRY_VERIFY(shadow->isVisible());
        // contains() also accepts an equal rectangle, so the second check is needed to prove that
        // the shadow reaches beyond the dialog.
        QVERIFY(shadow->geometry().contains(dialog->geometry()));
        QVERIFY(shadow->geometry() != dialog->geometry());
        // The format keeps an alpha channel, which tells a painted shadow from an empty margin.
        const QImage image = shadow->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Turns the dialog's corner into the shadow image's coordinates. With an offset of (10,
        // 10) and a dialog of 425 by 324, the two points are (8, 172) and (222, 336), just outside
        // the dialog, which covers x from 10 to 434 and y from 10 to 333.
        const QPoint offset = dialog->geometry().topLeft() - shadow->geometry().topLeft();
        // Just outside the dialog's left and bottom edges.
        const QPoint left(offset.x() - 2, offset.y() + dialog->height() / 2);
        const QPoint below(offset.x() + dialog->width() / 2, offset.y() + dialog->height() + 2);
        QVERIFY2(qAlpha(image.pixel(left)) > 0, "no shadow left of the dialog");
        QVERIFY2(qAlpha(image.pixel(below)) > 0, "no shadow below the dialog");
    }

    void borderRunsRoundTitle_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("base dialog") << DialogMaker([] { return new CBaseDialog; });
        QTest::newRow("with bottom row") << DialogMaker([] { return new CBaseDialogWithBottom; });
    }
    // The dialog's border shows along its title bar as beside its content.
    void borderRunsRoundTitle()
    {
        QFETCH(DialogMaker, make);
        std::unique_ptr<CBaseDialog> dialog(make());
        dialog->SetTitle(QStringLiteral("Export recordings"));
        dialog->SetCloseBtnVisible(true);
        dialog->setFixedSize(400, 240);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QImage image = Test::grabbed(dialog.get());
        // The left edge at half height runs beside the content and serves as the reference for the
        // border colour.
        const QColor border = image.pixelColor(0, image.height() / 2);
        const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
        // Without this check a dialog with no border would pass, since the samples would then be
        // one colour.
        QVERIFY(border != inside);
        // The top edge at a third of the width, then the left edge 10 pixels down, both beside the
        // title bar. A title bar painted over the border would differ from the reference.
        QCOMPARE(image.pixelColor(image.width() / 3, 0), border);
        QCOMPARE(image.pixelColor(0, 10), border);
    }

    // The snapshot dialog's path box and save button look like the library's
    // combo box and push button: the same border and fill.
    void snapshotRowThemed()
    {
        CSnapShotDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *path = dialog.findChild<CPathComboBox *>(QStringLiteral("m_pPathComboBox"));
        auto *save = dialog.findChild<CCommandButton *>(QStringLiteral("pSaveAsBtn"));
        QVERIFY(path);
        QVERIFY(save);
        // A second window holds the plain controls, outside the snapshot dialog, as the pattern to
        // compare with.
        QWidget lone;
        auto *lonePath = new CComboBox(&lone);
        auto *loneSave = new CPushButton(&lone);
        loneSave->setText(save->text());
        // Both plain controls take the size of their counterparts, so a sample point falls on the
        // same part of either picture.
        lonePath->setGeometry(QRect(QPoint(10, 10), path->size()));
        loneSave->setGeometry(QRect(QPoint(10, 60), save->size()));
        lone.resize(path->width() + 20, 120);
        lone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lone));
        const QList<QPair<QWidget *, QWidget *>> pairs{{path, lonePath}, {save, loneSave}};
        for (const auto &pair : pairs) {
            const QImage inDialog = Test::grabbed(pair.first);
            const QImage alone = Test::grabbed(pair.second);
            const int middle = inDialog.height() / 2;
            // Column 0 at half height is the border; row 2 at half width is the fill just inside
            // the top edge. One middle serves both images, as their heights are equal.
            QCOMPARE(inDialog.pixelColor(0, middle), alone.pixelColor(0, middle));
            QCOMPARE(inDialog.pixelColor(inDialog.width() / 2, 2), alone.pixelColor(alone.width() / 2, 2));
            // Not Qt's own grey bevel: a light fill inside a grey border.
            QVERIFY(qGray(inDialog.pixel(inDialog.width() / 2, 2)) > 240);
            QVERIFY(qGray(inDialog.pixel(0, middle)) < 240);
        }
        // The path box draws its drop-down arrow in the theme's place, at its far end.
        const QImage box = Test::grabbed(path);
        // The strip is 28 pixels wide and ends 4 short of the right edge: for a box 200 wide, x
        // from 168 to 195. The arrow's 0x59 is a grey of 89 and the fill sampled above lies over
        // 240, so the fill stays outside the tolerance of 120 while softened strokes can fall
        // inside.
        QVERIFY(Test::holdsColor(box, QRect(box.width() - 32, 4, 28, box.height() - 8), QColor(0x59, 0x59, 0x59), 120));
    }

    void infoPageArrowsFollowReading_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    // The page arrows point the way the pages run: "Next" points away from
    // the first page, whichever side that is.
    void infoPageArrowsFollowReading()
    {
        QFETCH(Qt::LayoutDirection, direction);
        // The pop-up comes from a static call and is not freed here. That is why its direction is
        // set back to left to right at the end.
        CInfoDlg *popup = CInfoDlg::GetInforDlg();
        popup->setLayoutDirection(direction);
        // Gives the code of the first character of the button's text, which is the glyph. The
        // button must exist and its text must not be empty.
        const auto glyph = [popup](const char *name) {
            return popup->findChild<CPushButton *>(QLatin1String(name))->text().at(0).unicode();
        };
        // Mirroring swaps the glyphs in pairs: next with previous, first page with last page. So
        // 0xE64F is "previous" when reading from the left and "next" when reading from the right.
        const bool mirrored = direction == Qt::RightToLeft;
        QCOMPARE(int(glyph("pNextBtn")), mirrored ? 0xE64F : 0xE650);
        QCOMPARE(int(glyph("pPreviousBtn")), mirrored ? 0xE650 : 0xE64F);
        QCOMPARE(int(glyph("pHomePageBtn")), mirrored ? 0xE651 : 0xE64E);
        QCOMPARE(int(glyph("pLastPageBtn")), mirrored ? 0xE64E : 0xE651);
        // The glyph changes but not the button's task: the tip stays "Next" in both directions.
        QCOMPARE(popup->findChild<CPushButton *>(QStringLiteral("pNextBtn"))->toolTip(), QStringLiteral("Next"));
        popup->setLayoutDirection(Qt::LeftToRight);
    }

    // The bare frameless dialog is the dialogs' surface, not the window grey.
    void framelessDialogSurface()
    {
        CDialog dialog;
        dialog.resize(200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The expected colour is asked of the theme and not written as a number, so the test
        // follows a change of the theme's surface.
        const QColor surface(TransStyleSheetMark(QStringLiteral("surface"), false));
        const QImage image = Test::grabbed(&dialog);
        QCOMPARE(image.pixelColor(100, 50), surface);
        // Its edge shows on a white page.
        QVERIFY(qGray(image.pixel(0, 50)) < 235);
        QVERIFY(qGray(image.pixel(100, 0)) < 235);
    }

    // The report lies whole between the title bar and the button row, its
    // labels on one line each and nothing beyond the editor's width.
    void printCaptureWhole()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Handles the layout work still waiting in the queue, so that the geometry read below is
        // final.
        QApplication::processEvents();
        CTextEdit *edit = dialog.GetTextEdit();
        QWidget *content = dialog.GetSetUpUiWidget();
        // Both rectangles are brought into the dialog's coordinates. The editor and the frame may
        // have different parents, and their own positions could not be compared directly.
        const QRect editArea(edit->mapTo(&dialog, QPoint(0, 0)), edit->size());
        const QRect contentArea(content->mapTo(&dialog, QPoint(0, 0)), content->size());
        QVERIFY2(contentArea.contains(editArea),
                 qPrintable(QStringLiteral("the report runs out of its frame: %1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(editArea.x()).arg(editArea.y()).arg(editArea.width()).arg(editArea.height())
                                .arg(contentArea.x()).arg(contentArea.y()).arg(contentArea.width()).arg(contentArea.height())));
        QVERIFY(editArea.top() >= dialog.findChild<QWidget *>(QStringLiteral("m_pTitleWidget"))->geometry().bottom());
        QVERIFY(editArea.width() >= 600);

        QTextTable *table = reportTable(dialog);
        QVERIFY(table);
        // Row 0 is the title row, so the labels start at row 1. A line count above 1 would mean
        // that a label was wrapped in its column.
        for (int row = 1; row <= 4; ++row) {
            const QTextBlock label = table->cellAt(row, 0).firstCursorPosition().block();
            QVERIFY(label.layout());
            QCOMPARE(label.layout()->lineCount(), 1);
        }
        // A maximum of 0 means that there is nothing to scroll sideways: the report fits the width
        // of the editor.
        QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
    }

    // Light theme fills and solid light lines, not grey cells in a dark grid.
    void printCaptureThemed()
    {
        CPrintCaptureDialog dialog;
        fillReport(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both colours are resolved from the theme, first for the title row and then for the name
        // cells, and serve below for the dialog's getters as well as for the painted pixels.
        const QColor title(TransStyleSheetMark(QStringLiteral("surface+neutral6"), false));
        const QColor name(TransStyleSheetMark(QStringLiteral("surface"), false));
        QCOMPARE(dialog.GetTitleBackgroundColor(), title);
        QCOMPARE(dialog.GetNameBackgroundColor(), name);
        QTextTable *table = reportTable(dialog);
        QVERIFY(table);
        QCOMPARE(table->format().borderStyle(), QTextFrameFormat::BorderStyle_Solid);
        QVERIFY(qGray(table->format().borderBrush().color().rgb()) > 170);

        // The name cell of row 2, left of its text, is painted in the name fill.
        CTextEdit *edit = dialog.GetTextEdit();
        // The viewport is grabbed, not the whole editor, because cursorRect() gives viewport
        // coordinates.
        const QImage image = Test::grabbed(edit->viewport());
        QTextCursor cursor = table->cellAt(2, 1).firstCursorPosition();
        // The caret stands before the first letter of the cell. Two pixels to its left is inside
        // the cell but off the text, so the sample shows the bare fill.
        const QRect caret = edit->cursorRect(cursor);
        const QPoint inCell(caret.left() - 2, caret.center().y());
        QVERIFY2(Test::nearColor(image.pixelColor(inCell), name, 12), qPrintable(image.pixelColor(inCell).name()));
        // Between the title row and the first label: a light solid line, no dark grid.
        cursor = table->cellAt(0, 0).firstCursorPosition();
        const QRect titleCaret = edit->cursorRect(cursor);
        // The top of the first label's caret closes the strip. If the title's caret ends at 30 and
        // this is 44, the strip is 14 high and covers rows 30 to 43, with the line between the two
        // table rows among them.
        const int below = edit->cursorRect(table->cellAt(1, 0).firstCursorPosition()).top();
        const QRect between(titleCaret.left() + 4, titleCaret.bottom(), 20, below - titleCaret.bottom());
        // Follows one column down the strip, so a dark horizontal line would have to cross it and
        // would fall to 150 or below.
        for (int y = between.top(); y <= between.bottom(); ++y)
            QVERIFY2(qGray(image.pixel(between.left(), y)) > 150, "a dark grid line");
        // The title row's fill must show somewhere in the strip. This ties the strip to the themed
        // title and not just to something light.
        QVERIFY(Test::holdsColor(image, between, title, 12));
    }

    // The information pop-up is dark all over, its close row too, and its
    // buttons show their glyphs whole.
    void infoPopupDarkAndWhole()
    {
        struInfoTipsData tip;
        tip.strTipsInfo = QStringLiteral("The channel was added.");
        CInfoDlg::ShowInformationOnce(tip, true);
        CInfoDlg *popup = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // A pop-up made by an earlier test may still exist but be hidden, so being visible is
            // part of the condition.
            if (auto *each = qobject_cast<CInfoDlg *>(window); each && each->isVisible())
                popup = each;
        }
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QImage image = Test::grabbed(popup);
        // Left of the close button, in the close row.
        QVERIFY2(qGray(image.pixel(6, 6)) < 60, qPrintable(QColor(image.pixel(6, 6)).name()));
        // The close button must stay first, as it is taken out by first() below. A name that is
        // not found puts a null in the list, which the last loop catches.
        const QList<QAbstractButton *> buttons{popup->findChild<CToolButton *>(QStringLiteral("m_pCloseBtn")),
                                               popup->findChild<CPushButton *>(QStringLiteral("pHomePageBtn")),
                                               popup->findChild<CPushButton *>(QStringLiteral("pPreviousBtn")),
                                               popup->findChild<CPushButton *>(QStringLiteral("pNextBtn")),
                                               popup->findChild<CPushButton *>(QStringLiteral("pLastPageBtn"))};
        // The close glyph is light on the dark row.
        QAbstractButton *close = buttons.first();
        QVERIFY(close);
        // Placed in the pop-up's coordinates, since the image shows the whole pop-up and not the
        // button alone.
        const QRect closeArea(close->mapTo(popup, QPoint(0, 0)), close->size());
        bool light = false;
        // One pixel lighter than 150 is enough, and both loops stop at it. The row itself was
        // measured below 60, so the background cannot be taken for the glyph.
        for (int y = closeArea.top(); y <= closeArea.bottom() && !light; ++y)
            for (int x = closeArea.left(); x <= closeArea.right() && !light; ++x)
                light = qGray(image.pixel(x, y)) > 150;
        QVERIFY2(light, "the close glyph does not show");
        for (QAbstractButton *button : buttons) {
            QVERIFY(button);
            // The text is a single glyph that says nothing in words, so a tip is required as well.
            // The glyph's advance must not exceed the button's width, or its sides would be cut
            // off.
            QCOMPARE(button->text().size(), 1);
            QVERIFY(!button->toolTip().isEmpty());
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width());
        }
        CInfoDlg::ShowInformationOnce(tip, false);
    }
};

QTEST_MAIN(TestDialogLook)
#include "tst_dialoglook.moc"
