#pragma once

#include <string>

/// The text with the password of every restore request in it masked, fit for a log.
std::string MaskSecrets(std::string text);
