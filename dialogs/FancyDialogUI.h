// Internal header: not installed, not part of the library's interface.
#pragma once

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace Tovalin {

// The content of CFancyDialog: an icon beside a word-wrapped message.
class FancyDialogUI
{
public:
    void setupUi(QWidget *content);
    void retranslateUi(QWidget *content);

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *ptr_content_widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *ptr_icon_label = nullptr;
    QLabel *ptr_info_label = nullptr;
};

} // namespace Tovalin
