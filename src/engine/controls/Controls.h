#pragma once

// Everything a window's source file usually needs of the engine. Headers should declare what they use instead.
#include "engine/animation/Tween.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/controls/InputField.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Text.h"
#include "engine/scene/Scene.h"
