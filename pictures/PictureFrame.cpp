/*
 * Builds the form once in the constructor; the later setters then fill its widgets or append
 * caption labels to its grid. PutPicture hands the picture to the inner label and keeps serial and
 * path in the inherited fields. A change of selection comes in through the check box slot or the
 * click slot, and both report it with SignalFrameSelected.
 */
#include "pictures/PictureFrame.h"

#include "Button/CheckBox.h"
#include "pictures/PicLabel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace Ui {

// The frame's form: picture on the left spanning three rows, title, first
// caption row and a spacer on the right.
class PictureFrame
{
public:
    QGridLayout *gridLayout_2 = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    Tovalin::CPicLabel *m_pPicLabel = nullptr;
    Tovalin::CCheckBox *m_pCheckBox = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pLabelFirstRow = nullptr;

    void setupUi(QFrame *frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("PictureFrame"));
        frame->resize(242, 104);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(0);
        gridLayout_2 = new QGridLayout(frame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setHorizontalSpacing(4);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        m_pGridLayout = new QGridLayout;
        m_pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));

        m_pPicLabel = new Tovalin::CPicLabel(frame);
        m_pPicLabel->setObjectName(QStringLiteral("m_pPicLabel"));
        m_pPicLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pPicLabel->setMinimumSize(100, 96);
        m_pPicLabel->setMaximumSize(100, 96);
        m_pPicLabel->setFrameShape(QFrame::NoFrame);
        m_pPicLabel->setFrameShadow(QFrame::Plain);
        m_pPicLabel->setLineWidth(0);
        // Child of the picture label and part of no layout, so it floats over the picture at its
        // own place whatever the grid does.
        m_pCheckBox = new Tovalin::CCheckBox(m_pPicLabel);
        m_pCheckBox->setObjectName(QStringLiteral("m_pCheckBox"));
        m_pCheckBox->setGeometry(QRect(2, 3, 18, 18));
        m_pCheckBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pGridLayout->addWidget(m_pPicLabel, 0, 0, 3, 1);

        m_pTitleLabel = new QLabel(frame);
        m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
        m_pTitleLabel->setMinimumHeight(40);
        m_pTitleLabel->setMaximumHeight(50);
        m_pGridLayout->addWidget(m_pTitleLabel, 0, 1, 1, 2);
        m_pGridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1, 1, 2);

        m_pLabelFirstRow = new QLabel(frame);
        m_pLabelFirstRow->setObjectName(QStringLiteral("m_pLabelFirstRow"));
        // Ignored takes the text's width out of the layout's reckoning, so a long caption is cut
        // instead of widening the cell; the tool tip set along with the text still shows it whole.
        m_pLabelFirstRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_pLabelFirstRow->setFixedHeight(27);
        m_pGridLayout->addWidget(m_pLabelFirstRow, 1, 1, 1, 2);
        gridLayout_2->addLayout(m_pGridLayout, 0, 0);

        frame->setWindowTitle(QCoreApplication::translate("PictureFrame", "Frame"));
    }
};

} // namespace Ui

namespace Tovalin {

namespace {
// Floor for the further caption rows, whose Ignored policy would otherwise let the layout squeeze
// them to nothing.
constexpr int kExtraRowMinWidth = 80;
} // namespace

CPictureFrame::CPictureFrame(QWidget *parent)
    : CPicBaseLabel(parent)
    , m_pUi(new Ui::PictureFrame)
{
    m_pUi->setupUi(this);
    // Takes no room until AddRowTexts has a first pair to show.
    m_pUi->m_pLabelFirstRow->hide();
    connect(m_pUi->m_pCheckBox, &QCheckBox::stateChanged, this, &CPictureFrame::OnCheckBoxStateChanged);
}

CPictureFrame::~CPictureFrame()
{
    // Frees just the form object and its pointers; the widgets are children of the frame and go
    // with it.
    delete m_pUi;
}

void CPictureFrame::PutPicture(unsigned int uLsh, QString strPath)
{
    // Replaces the form's 100 x 96 limits; a fixed size sets minimum and maximum together, so the
    // grid cannot stretch the picture.
    m_pUi->m_pPicLabel->setFixedSize(110, 95);
    m_pUi->m_pPicLabel->PutPicture(uLsh, strPath);
    m_uLsh = uLsh;
    m_strPath = strPath;
}

void CPictureFrame::SetAnimationState(int iState)
{
    m_pUi->m_pPicLabel->SetAnimationState(iState);
}

void CPictureFrame::SetPicTitle(const QString &title)
{
    m_pUi->m_pTitleLabel->setText(title);
}

// The surplus of the longer list is dropped: three keys with two values give two rows. Pair 0
// reuses the form's caption label in grid row 1, pair 1 gets a new label in row 2, pair 2 one in
// row 3.
void CPictureFrame::AddRowTexts(const QStringList &keys, const QStringList &values)
{
    const int rows = std::min(keys.size(), values.size());
    for (int i = 0; i < rows; ++i) {
        const QString text = keys.at(i) + QLatin1Char(' ') + values.at(i);
        if (i == 0) {
            m_pUi->m_pLabelFirstRow->setText(text);
            m_pUi->m_pLabelFirstRow->setToolTip(text);
            m_pUi->m_pLabelFirstRow->show();
            continue;
        }
        auto *row = new QLabel(text, this);
        row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->setMinimumWidth(kExtraRowMinWidth);
        // Spans both text columns like the first row, so in right-to-left
        // reading its minimum width never pushes it over the picture.
        m_pUi->m_pGridLayout->addWidget(row, i + 1, 1, 1, 2);
    }
    m_pUi->m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

void CPictureFrame::OnCheckBoxStateChanged(int iState)
{
    // A partly checked box counts as not selected.
    const bool selected = iState == Qt::Checked;
    SetSelected(selected);
    emit SignalFrameSelected(selected);
}

void CPictureFrame::OnPicLabelClicked()
{
    // A click selects but never deselects, and on a selected frame it sends no second signal.
    if (m_bSelected)
        return;
    m_bSelected = true;
    update();
    emit SignalFrameSelected(true);
}

} // namespace Tovalin
