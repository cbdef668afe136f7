#pragma once
// Fills the "%s" and "%d" places of a localised format with ready-made texts, in order. The
// formats come from the text table, so they are never handed to printf.

#include <initializer_list>
#include <string>
#include <string_view>

/// Each "%s" or "%d" takes the next value; "%%" is a single "%"; places beyond the values stay
/// empty, values beyond the places are dropped.
std::string fillText(std::string_view format, std::initializer_list<std::string_view> values);
