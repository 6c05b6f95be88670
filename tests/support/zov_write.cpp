// Writes a questionnaire file from its readable source (the format of samples/demo.txt), so that the
// end-to-end scripts build their fixtures with the same record writer as the unit tests:
//   zov_write OUTPUT.ZOV [SOURCE]      (the source from standard input when not given)
#include <fstream>
#include <iostream>

#include "tests/support/zov_builder.h"
#include "tests/support/zov_source.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: zov_write OUTPUT.ZOV [SOURCE]\n";
        return 2;
    }
    try {
        std::ifstream file;
        if (argc == 3) {
            file.open(argv[2]);
            if (!file) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        }
        const auto questions = ReadQuestionnaireSource(argc == 3 ? file : std::cin);
        if (questions.empty()) throw std::runtime_error("the source holds no question");
        zovtest::WriteZov(argv[1], questions);
    } catch (const std::exception& e) {
        std::cerr << "zov_write: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
