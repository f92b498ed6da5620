/*
 * Pairs each enemy health level with the name that stands for it.
 */
#include "Data/EnemyData.h"

const std::array<engine::EnumName<EnemyData::HEALTH_LEVEL>, 4> EnemyData::healthLevelNames = {{
    {"LOW", HEALTH_LEVEL::LOW},
    {"MEDIUM", HEALTH_LEVEL::MEDIUM},
    {"HIGH", HEALTH_LEVEL::HIGH},
    {"MAX", HEALTH_LEVEL::MAX},
}};
