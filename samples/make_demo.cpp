// Builds the demo questionnaire and its media: make_demo SOURCE OUTPUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/support/zov_source.h"
#include "samples/media_files.h"

// Returns 2 for a wrong argument count, 1 when reading or writing fails, and 0 on success, so a
// build script can tell them apart.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_demo SOURCE OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::ifstream source(argv[1]);
        if (!source) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        // The source is read before the output folder is created: an exception here leaves the
        // disk untouched.
        const auto questions = ReadQuestionnaireSource(source);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        zovtest::WriteZov((out / "DEMO.ZOV").string(), questions);
        // The media go beside DEMO.ZOV because the question page looks up the names in a record in
        // the questionnaire's own folder.
        WriteStartPicture((out / "VOLTANE.BMP").string());
        WriteFlagPicture((out / "DRAPEAU.BMP").string());
        WriteHelpPicture((out / "AIDE.BMP").string());
        WriteChime((out / "SON.WAV").string());
        std::cout << "make_demo: " << questions.size() << " questions in " << (out / "DEMO.ZOV").string()
                  << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_demo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
