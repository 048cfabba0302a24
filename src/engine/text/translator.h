// How labels with a key get their text. The game installs its text tables here; until then a key stands for itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using Translator = std::function<std::string(std::string_view key)>;

void SetTranslator(Translator translator);
std::string Translate(std::string_view key);

// Makes every label with a key look it up again, on open screens and hidden ones alike.
void NotifyLanguageChanged();
int LanguageRevision();  // rises with each such change

}  // namespace engine
