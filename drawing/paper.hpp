#pragma once
// The sheets a template is printed on: the paper's size and its orientation.

namespace meridiana {

enum class Paper { A4, A3, Letter };

struct PaperLayout {
    Paper paper = Paper::A4;
    bool landscape = false;
};

}  // namespace meridiana
