/*
 * Names the speaker and the voice lines; None is -1, so Welcome is 0.
 */
#pragma once

enum class ASSISTANT { Girl };

enum class VOICE { None = -1, Welcome, Welldone };
