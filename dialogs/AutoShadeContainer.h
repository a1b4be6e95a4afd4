// Internal header: not installed, not part of the library's interface.
#pragma once

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace Tovalin {

class CPushButton;

// The content of CFancyContainerWidget: a thin close strip above the content
// area. The object names are style-sheet hooks.
class AutoShadeContainer
{
public:
    void setupUi(QWidget *container);
    void retranslateUi(QWidget *container);

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *ptr_title_widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    CPushButton *ptr_btn_close = nullptr;
    QHBoxLayout *ptr_content_layout = nullptr;
    QWidget *ptr_content_widget = nullptr;
};

} // namespace Tovalin
