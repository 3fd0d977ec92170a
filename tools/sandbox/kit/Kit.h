#pragma once

// What nearly every family of handlers needs.
#include <algorithm>

#include "data/TableSet.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/VipConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "sandbox/kit/Refusal.h"
#include "sandbox/kit/Rules.h"
#include "sandbox/kit/World.h"
