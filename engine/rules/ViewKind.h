#pragma once

#include <string_view>

namespace kubrix {

enum class TViewKind { vkFrontalriss, vkAufriss, vkGrundriss, vkKreuzriss };

// The label a pupil reads for a view kind.
std::string_view ViewKindLabel(TViewKind kind);

} // namespace kubrix
