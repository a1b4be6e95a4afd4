/*
 * Creates the slider and the edit as children of the form, places them in one grid row and wires
 * their signals to the form's slots. The form must therefore declare OnSliderValueChanged(int) and
 * OnTextEditChanged(QString); the connections are made by name, so a mismatch shows only as a
 * warning at run time.
 */
#include "charts/UiSliderLineEditClass.h"

#include "charts/Slider.h"
#include "widgets/LineEdit.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>

namespace Ui {

void UiSliderLineEditClass::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("UiSliderLineEditClass"));
    form->resize(256, 24);
    form->setWindowTitle(QStringLiteral("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(8);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    horizontalSlider = new Tovalin::CSlider(form);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(horizontalSlider->sizePolicy().hasHeightForWidth());
    horizontalSlider->setSizePolicy(policy);
    horizontalSlider->setOrientation(Qt::Horizontal);
    gridLayout->addWidget(horizontalSlider, 0, 0, 1, 1);

    lineEdit = new Tovalin::CLineEdit(form);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // Equal minimum and maximum widths pin the edit at 35 pixels until CSliderLineEdit sets a
    // measured width.
    lineEdit->setMinimumSize(QSize(35, 0));
    lineEdit->setMaximumSize(QSize(35, 16777215));
    gridLayout->addWidget(lineEdit, 0, 1, 1, 1);
    lineEdit->setText(QString());

    QObject::connect(horizontalSlider, SIGNAL(valueChanged(int)), form, SLOT(OnSliderValueChanged(int)));
    // textEdited reports typing but not setText, so text written by the slider's slot does not
    // come back here.
    QObject::connect(lineEdit, SIGNAL(textEdited(QString)), form, SLOT(OnTextEditChanged(QString)));
    QMetaObject::connectSlotsByName(form);
}

} // namespace Ui
