/*
 * Builds the pop-up's widgets and grid as children of the given form, so the form frees them and
 * this object just keeps pointers.
 */
#include "videolayout/VolumeWidgetUi.h"

#include "Button/IconToolButton.h"
#include "charts/Slider.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>

namespace Ui {

void CVolumeWidgetUi::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CVolumeWidgetUi"));
    form->resize(80, 151);
    form->setWindowTitle(QStringLiteral("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(4);
    gridLayout->setContentsMargins(2, 7, 0, 2);

    m_pVolumnBtn = new Tovalin::CIconToolButton(form);
    m_pVolumnBtn->setObjectName(QStringLiteral("m_pVolumnBtn"));
    m_pVolumnBtn->setMaximumSize(QSize(22, 22));
    // The selector matches the object name set above; renaming one without the other loses the
    // background image.
    m_pVolumnBtn->setStyleSheet(QStringLiteral(
        "#m_pVolumnBtn\n{\n\tborder-image: url(:/VornDesk/Toolbar/Images/Public/Control/Toolbar/Back.png);\n}"));
    m_pVolumnBtn->setIconSize(QSize(22, 22));
    gridLayout->addWidget(m_pVolumnBtn, 1, 0, 1, 1);

    m_pVolumeSlider = new Tovalin::CSlider(form);
    m_pVolumeSlider->setObjectName(QStringLiteral("m_pVolumeSlider"));
    // Agrees with the pop-up's initial state, sound off; the slider is enabled when the sound is
    // first opened.
    m_pVolumeSlider->setEnabled(false);
    m_pVolumeSlider->setMaximum(65535);
    m_pVolumeSlider->setOrientation(Qt::Vertical);
    gridLayout->addWidget(m_pVolumeSlider, 0, 0, 1, 1);

    // Looks children up by object name, so it comes after the names are set.
    QMetaObject::connectSlotsByName(form);
}

} // namespace Ui
