// The eight report templates, prepared once while compiling.
#pragma once

#include "texts/fixed_texts.hpp"
#include "records/report_template.hpp"

namespace rodheat {

inline constexpr PreparedTemplate kHeading{FMT_HEADING};
inline constexpr PreparedTemplate kInput{FMT_INPUT};
inline constexpr PreparedTemplate kDeanTitle{FMT_DEAN_TITLE};
inline constexpr PreparedTemplate kDean{FMT_DEAN};
inline constexpr PreparedTemplate kRossStouteTitle{FMT_RS_TITLE};
inline constexpr PreparedTemplate kRossStoute{FMT_RS};
inline constexpr PreparedTemplate kWeismanMcDonaldTitle{FMT_WM_TITLE};
inline constexpr PreparedTemplate kWeismanMcDonald{FMT_WM};

static_assert(kInput.number_fields() == 18 && kDean.number_fields() == 11 &&
              kRossStoute.number_fields() == 12 && kWeismanMcDonald.number_fields() == 12);

}  // namespace rodheat
