#pragma once

/// Why a video is shown.
enum class ADReason { None, Chest, Gold, Money, SpinWheel, Interstitial, WTLife };
