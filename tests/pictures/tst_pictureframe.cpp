/*
 * Checks CPictureFrame, a picture with check box, title and caption rows, first alone and then as
 * the cells of a CPicFrameList. Children are looked up by object name, so those names are part of
 * what is tested. In the list, selection goes through the check box alone: the frame emits its own
 * signal and the list passes it on with the picture's serial. Titles and captions given for
 * pictures on another page are held until ShowPage creates their frames.
 */
#include "Button/CheckBox.h"
#include "pictures/PicFrameList.h"
#include "pictures/PicLabel.h"
#include "pictures/PictureFrame.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// The widget placed at the cell (spacers that share it are skipped).
QWidget *cellAt(QGridLayout *grid, int row, int column)
{
    // Goes through the items instead of asking for the one at the cell, because a spacer in the
    // same cell could be found first and has no widget. The result is null when the cell holds no
    // widget.
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, c = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &r, &c, &rows, &columns);
        if (r == row && c == column && grid->itemAt(i)->widget())
            return grid->itemAt(i)->widget();
    }
    return nullptr;
}

// The box is a child of the picture label, not of the frame itself, so this relies on findChild
// searching all levels.
CCheckBox *boxOf(QWidget *frame)
{
    return frame->findChild<CCheckBox *>(QStringLiteral("m_pCheckBox"));
}

} // namespace

// The tests share only the six picture files, and none of them changes a file.
class TestPictureFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int i = 0; i < 6; ++i) {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(QColor(40 * i, 80, 120));
            const QString path = m_dir.filePath(QStringLiteral("frame%1.png").arg(i));
            // A failure here ends initTestCase, and Qt Test then skips the tests that would need
            // the file.
            QVERIFY(image.save(path));
            m_paths << path;
        }
    }

    void frameStartsAsItsForm()
    {
        CPictureFrame frame;
        QCOMPARE(frame.objectName(), QStringLiteral("PictureFrame"));
        QCOMPARE(frame.size(), QSize(242, 104));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Frame"));
        auto *picture = frame.findChild<CPicLabel *>(QStringLiteral("m_pPicLabel"));
        QCOMPARE(picture->minimumSize(), QSize(100, 96));
        QCOMPARE(boxOf(&frame)->parentWidget(), picture);
        QCOMPARE(boxOf(&frame)->geometry(), QRect(2, 3, 18, 18));
        // isHidden and not isVisible, since the frame is never shown in this test and isVisible
        // would be false either way.
        QVERIFY(frame.findChild<QLabel *>(QStringLiteral("m_pLabelFirstRow"))->isHidden());

        frame.PutPicture(4, m_paths.at(0));
        QCOMPARE(frame.GetLsh(), 4u);
        QCOMPARE(frame.GetPath(), m_paths.at(0));
        // PutPicture gives the label its size as well as its path, so this differs from the
        // minimum size checked above.
        QCOMPARE(picture->size(), QSize(110, 95));
        QCOMPARE(picture->GetPath(), m_paths.at(0));
        frame.SetAnimationState(2);
        // The state set on the frame reaches the picture label inside it.
        QVERIFY(picture->IsAnimationOn());
        frame.SetPicTitle(QStringLiteral("North gate"));
        QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("m_pTitleLabel"))->text(), QStringLiteral("North gate"));
    }

    void captionRowsGoUnderTheTitle()
    {
        CPictureFrame frame;
        // Three names but two values: rows are made for complete pairs only, so "Lane" is dropped
        // and the grid cell in row 3 stays empty.
        frame.AddRowTexts({QStringLiteral("Time"), QStringLiteral("Place"), QStringLiteral("Lane")},
                          {QStringLiteral("09:00"), QStringLiteral("Gate")});
        // The first pair goes into the label the frame already has, which becomes visible by that;
        // further pairs get labels of their own in column 1 from grid row 2 on.
        auto *first = frame.findChild<QLabel *>(QStringLiteral("m_pLabelFirstRow"));
        QCOMPARE(first->text(), QStringLiteral("Time 09:00"));
        QCOMPARE(first->toolTip(), QStringLiteral("Time 09:00"));
        QVERIFY(!first->isHidden());
        auto *grid = frame.findChild<QGridLayout *>(QStringLiteral("m_pGridLayout"));
        auto *second = qobject_cast<QLabel *>(cellAt(grid, 2, 1));
        QVERIFY(second);
        QCOMPARE(second->text(), QStringLiteral("Place Gate"));
        QCOMPARE(second->minimumWidth(), 80);
        QVERIFY(!cellAt(grid, 3, 1));
    }

    // A frame of the list's size, in either reading direction: the caption
    // rows stay beside the picture, never over it.
    void captionRowsKeepClearOfThePicture_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    // The frame is fixed at the size the list gives its cells and then shown, so the geometries
    // compared are those after layout. Reading right to left mirrors the grid, which puts the
    // picture on the other side of the captions.
    void captionRowsKeepClearOfThePicture()
    {
        QFETCH(Qt::LayoutDirection, direction);
        CPictureFrame frame;
        frame.setLayoutDirection(direction);
        frame.SetPicTitle(QStringLiteral("Capture 1"));
        frame.AddRowTexts({QStringLiteral("Time"), QStringLiteral("Place")}, {QStringLiteral("09:00"), QStringLiteral("Gate")});
        frame.setFixedSize(242, 104);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto *grid = frame.findChild<QGridLayout *>(QStringLiteral("m_pGridLayout"));
        QWidget *picture = frame.findChild<CPicLabel *>();
        auto *second = qobject_cast<QLabel *>(cellAt(grid, 2, 1));
        QVERIFY(picture && second);
        // On failure the message gives the row's position and width, which tell whether it was
        // misplaced or too wide.
        QVERIFY2(!second->geometry().intersects(picture->geometry()),
                 qPrintable(QStringLiteral("row %1,%2 %3 wide").arg(second->x()).arg(second->y()).arg(second->width())));
    }

    void checkBoxSelectsAndReports()
    {
        CPicFrameList list(242, 104);
        // With a gap of 5, 520 / 247 gives 2 columns and 240 / 109 gives 2 rows, so page 1 shows
        // four of the six pictures.
        list.resize(520, 240);
        const QList<unsigned int> lshs = list.AddPics(m_paths);
        QVERIFY(list.ShowPage(1));
        QCOMPARE(list.GetPictureCount(), 4);
        QList<CPicBaseLabel *> frames;
        list.GetPicLabels(&frames);
        // The list hands out base label pointers. The cast proves that its cells are frames and
        // not plain picture labels.
        auto *frame = qobject_cast<CPictureFrame *>(frames.at(1));
        QVERIFY(frame);
        QCOMPARE(frame->size(), QSize(242, 104));
        // Both ends of the relay are watched: the frame reports just the state, and the list puts
        // the picture's serial in front of it.
        QSignalSpy own(frame, &CPictureFrame::SignalFrameSelected);
        QSignalSpy relayed(&list, &CPicFrameList::SignalPicFrameSelected);
        boxOf(frame)->setChecked(true);
        QCOMPARE(own.count(), 1);
        QCOMPARE(own.at(0).at(0).toBool(), true);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toUInt(), lshs.at(1));
        QCOMPARE(relayed.at(0).at(1).toBool(), true);
        QVERIFY(frame->IsSelected());
        QCOMPARE(list.GetSelectedPics(nullptr), QList<unsigned int>({lshs.at(1)}));
        // Clearing the box travels the same way with false and takes the picture out of the
        // selection.
        boxOf(frame)->setChecked(false);
        QCOMPARE(relayed.last().at(1).toBool(), false);
        QVERIFY(list.GetSelectedPics(nullptr).isEmpty());
    }

    void clicksAndBoxesSelectNothing()
    {
        CPicFrameList list(242, 104);
        list.resize(520, 240);
        list.AddPics(m_paths);
        QVERIFY(list.ShowPage(1));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);
        QList<CPicBaseLabel *> frames;
        list.GetPicLabels(&frames);
        // A point well away from the check box, which sits in the top left corner of the picture.
        QTest::mouseClick(frames.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
        // The drag runs from the bottom left corner nearly to the top right one and crosses the
        // frames. In a plain CPicLabelList such a box would select them.
        QTest::mousePress(&list, Qt::LeftButton, Qt::NoModifier, QPoint(1, 238));
        // Built by hand so that the event carries the left button as held, which makes it part of
        // a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(500, 5), list.mapToGlobal(QPoint(500, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &move);
        QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, QPoint(500, 5));
        QCOMPARE(list.GetSelectedPicCount(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void textsWaitForTheirPage()
    {
        CPicFrameList list(242, 104);
        list.resize(520, 240);
        const QList<unsigned int> lshs = list.AddPics(m_paths);
        QVERIFY(list.ShowPage(1));
        list.SetPicTitle(lshs.at(0), QStringLiteral("Shown now"));
        // The sixth picture is on page 2, so it has no label yet and the text can't be set on a
        // widget. The first picture is shown and gets its title at once.
        list.SetPicTitle(lshs.at(5), QStringLiteral("Later"));
        list.AddRowTexts(lshs.at(5), {QStringLiteral("Time"), QStringLiteral("Place")},
                         {QStringLiteral("09:00"), QStringLiteral("Gate")});
        QCOMPARE(list.GetPicLabel(lshs.at(0))->findChild<QLabel *>(QStringLiteral("m_pTitleLabel"))->text(),
                 QStringLiteral("Shown now"));
        // A serial that exists but isn't on the shown page gives null, so callers must check the
        // result.
        QVERIFY(!list.GetPicLabel(lshs.at(5)));

        QSignalSpy info(&list, &CPicLabelList::SignalSetPageInfo);
        list.RefreshCurrentPage();
        QCOMPARE(info.last().at(0).toUInt(), 2u);
        // Creates the frames of page 2 and fills in the title and captions set earlier.
        QVERIFY(list.ShowPage(2));
        CPicBaseLabel *frame = list.GetPicLabel(lshs.at(5));
        QVERIFY(qobject_cast<CPictureFrame *>(frame));
        QCOMPARE(frame->findChild<QLabel *>(QStringLiteral("m_pTitleLabel"))->text(), QStringLiteral("Later"));
        QCOMPARE(frame->findChild<QLabel *>(QStringLiteral("m_pLabelFirstRow"))->text(),
                 QStringLiteral("Time 09:00"));
    }

    // A host that reshows the page from a frame's own check box.
    void reshowFromAFrameSignalIsSafe()
    {
        CPicFrameList list(242, 104);
        list.resize(520, 240);
        list.AddPics(m_paths);
        QVERIFY(list.ShowPage(1));
        // The handler rebuilds the page while the check box inside the old frame is still
        // emitting. Deleting the frame at that point would destroy the sender in the middle of its
        // own signal, so it may only be hidden.
        connect(&list, &CPicFrameList::SignalPicFrameSelected, &list, [&list]() { list.ShowPage(1); });
        QList<CPicBaseLabel *> frames;
        list.GetPicLabels(&frames);
        QPointer<CPicBaseLabel> old = frames.at(0);
        boxOf(frames.at(0))->setChecked(true);
        QVERIFY(old && old->isHidden());
        // Delivers the postponed deletion, since no event loop runs here. The QPointer then shows
        // that the old frame didn't leak.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(list.GetPictureCount(), 4);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

// The class uses Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestPictureFrame)
#include "tst_pictureframe.moc"
