#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Keeps the text on its object in the player's language.
class Translator : public Component {
public:
    explicit Translator(std::string key = {}) : key(std::move(key)) {}

    /// Into the current language, unless another is named.
    void Translate(std::string_view language = {});
    void UpdateRightToLeft();

    std::string key;
    bool _atStart = true;
    bool _onEnable = false;

protected:
    virtual std::string Compose(std::string_view language) const;

private:
    void Start() override;
    void OnEnable() override;
};

/// The same for a text made of several translations, placed by {0}, {1} and so on.
class FormattedTranslator : public Translator {
public:
    FormattedTranslator(std::string format, std::vector<std::string> keys)
        : keys(std::move(keys)), _formatedString(std::move(format)) {}

    void SetFormattedString(std::string value) { _formatedString = std::move(value); }

    std::vector<std::string> keys;

private:
    std::string Compose(std::string_view language) const override;

    std::string _formatedString;
};

/// In debug builds, L shows the next language and O shows every text at its longest.
class LocalizationDebugger : public Component {
private:
    void Update() override;

    int _forcedIndex = -1;
};

}  // namespace zolvane
