/*
 * Gathers colours and sizes that arrive as Qt properties and are read back as plain public
 * members. MEMBER ties each property straight to its field, so a write through the property system
 * changes the field without a setter or a notify signal. A widget that has already built its look
 * therefore keeps the old values until it reads them again.
 */
#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CStyleProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CStyleProperty)

namespace Tovalin {

// Values shared by several families: dialogs, pagers, sliders, dashed buttons, label-chip editors.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CStyleProperty : public QWidget, public CUiSingleton<CStyleProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_popPanelColor MEMBER m_popPanelColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_pagingSpacing MEMBER m_pagingSpacing DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_simplePagingTextColor MEMBER m_simplePagingTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_DoubleSilderPageColor MEMBER m_DoubleSilderPageColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_ScaleSliderLineColor MEMBER m_ScaleSliderLineColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_SliderHandleCenterColor MEMBER m_SliderHandleCenterColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_SliderHandlebackColor MEMBER m_SliderHandlebackColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_SliderHandleBorderColor MEMBER m_SliderHandleBorderColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_dashedColorNor MEMBER m_dashedColorNor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_dashedColorDis MEMBER m_dashedColorDis DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_lableWidgetEditWidth MEMBER m_lableWidgetEditWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_lableWidgetPadding MEMBER m_lableWidgetPadding DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_ModalTipDialogTitleFontSize MEMBER m_ModalTipDialogTitleFontSize DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_ModalTipDialogTitleFontColor MEMBER m_ModalTipDialogTitleFontColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CStyleProperty();
    ~CStyleProperty() override;

    // A QColor starts out invalid until a value is written; isValid() tells that apart from a
    // colour that was set.
    QColor m_popPanelColor;
    // Starts at 0, so a read before the sheet is applied gives a defined value.
    int m_pagingSpacing = 0;
    QColor m_simplePagingTextColor;
    // The member's exact spelling is also its property name, so a rename has to be made in the
    // property declaration and in any sheet that sets it.
    QColor m_DoubleSilderPageColor;
    QColor m_ScaleSliderLineColor;
    QColor m_SliderHandleCenterColor;
    QColor m_SliderHandlebackColor;
    QColor m_SliderHandleBorderColor;
    QColor m_dashedColorNor;
    QColor m_dashedColorDis;
    int m_lableWidgetEditWidth = 0;
    int m_lableWidgetPadding = 0;
    // QFont accepts only sizes above 0, so the initial value is not usable as a font size.
    int m_ModalTipDialogTitleFontSize = 0;
    QColor m_ModalTipDialogTitleFontColor;
};

} // namespace Tovalin
