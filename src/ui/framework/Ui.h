#pragma once

// What nearly every window's source file needs. Headers include only uiGameWnd.h or uiGameCell.h.
#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/FeatureLocks.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "model/Item.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"
#include "ui/framework/uiGameWnd.h"
