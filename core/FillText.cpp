#include "core/FillText.h"

std::string fillText(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size() + 16);
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out.push_back(c);
            continue;
        }
        const char kind = format[i + 1];
        if (kind == '%') {
            out.push_back('%');
            ++i;
        } else if (kind == 's' || kind == 'd') {
            if (next != values.end()) out.append(*next++);
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}
