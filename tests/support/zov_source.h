#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tests/support/zov_builder.h"

// Reads the readable questionnaire source (see samples/demo.txt): one block of "key = value" lines per question,
// blocks separated by "---". Throws std::runtime_error with the line number on a bad line.
std::vector<zovtest::Question> ReadQuestionnaireSource(std::istream& in);
