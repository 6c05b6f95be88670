#pragma once

#include "platform/core/idialogs.h"

#include <deque>
#include <string>
#include <vector>

// Records every box instead of showing it, and answers warning boxes from a queue (Oui when empty).
class FakeDialogs : public IDialogs {
public:
    enum class Kind { Erreur, Message, Avertissement };
    struct Box {
        Kind kind;
        std::string text;
    };

    void Erreur(const std::string& text) override { boxes.push_back({Kind::Erreur, text}); }
    void Message(const std::string& text) override { boxes.push_back({Kind::Message, text}); }
    bool Avertissement(const std::string& text) override
    {
        boxes.push_back({Kind::Avertissement, text});
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& b : boxes) t.push_back(b.text);
        return t;
    }

    std::vector<Box> boxes;
    std::deque<bool> answers;  // answers of the next warning boxes: true = Oui
};
