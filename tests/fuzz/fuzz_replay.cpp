// Runs the checks of the text-rule fuzz target without libFuzzer: over every
// file of the seed folders given as arguments, then over a stream of random
// inputs drawn mostly from the characters that matter to the rules. The
// stream is the same on every run unless REKENBRUG_FUZZ_SEED picks another;
// REKENBRUG_FUZZ_RUNS sets its length.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Feed(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
}

unsigned long Setting(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

QByteArray RandomInput(std::mt19937& random)
{
    static const QByteArray telling = QByteArrayLiteral("0123456789+-$xXabcdefABCDEF \t\r\n.,e\0\x7f");
    QByteArray input;
    const int length = int(random() % 13);
    for (int i = 0; i < length; ++i) {
        switch (random() % 8) {
        case 0:
            input += char(random() % 256);
            break;
        case 1:
            input += "\xc3\xa9";  // é: a Latin letter beyond ASCII
            break;
        case 2:
            input += "\xd9\xa3";  // ٣: a digit of another script
            break;
        default:
            input += telling.at(qsizetype(random() % telling.size()));
        }
    }
    return input;
}

}  // namespace

int main(int argc, char* argv[])
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                return 2;
            Feed(file.readAll());
            ++files;
        }
    }
    const unsigned long seed = Setting("REKENBRUG_FUZZ_SEED", 20261216);
    const unsigned long runs = Setting("REKENBRUG_FUZZ_RUNS", 200000);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    for (unsigned long run = 0; run < runs; ++run)
        Feed(RandomInput(random));
    std::printf("%d seed files and %lu random inputs (seed %lu) kept the text rules\n", files, runs, seed);
    return 0;
}
