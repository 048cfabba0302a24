/*
 * Holds one shared translator and a revision number that rises when a translator is installed or a
 * change is announced, so holders of translated text can compare revisions and look it up again.
 */
#include "engine/text/translator.h"

#include "base/global.h"

namespace engine {
namespace {

struct Translation {
    Translator translator;
    int revision = 0;
};

}  // namespace

void SetTranslator(Translator translator) {
    base::Global<Translation>().translator = std::move(translator);
    NotifyLanguageChanged();
}

std::string Translate(std::string_view key) {
    const Translator& translator = base::Global<Translation>().translator;
    return translator ? translator(key) : std::string(key);
}

void NotifyLanguageChanged() {
    ++base::Global<Translation>().revision;
}

int LanguageRevision() {
    return base::Global<Translation>().revision;
}

}  // namespace engine
