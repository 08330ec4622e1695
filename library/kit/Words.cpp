/*
 * Turns a word and a language number into text, and the device's language tag into such a number.
 * The texts lie in a constant table with a row per word and a column per language; word() copies a
 * cell into a string on its first request and hands out that same string from then on.
 * deviceLanguage() gives a number from 1 to 5, so its result can go straight into word().
 */
#include "library/kit/Words.h"

#include "rt/Device.h"

namespace library::kit {

namespace {
// The words as constant text; each is made a string the first time it is asked for.
constexpr int kLanguages = 5;
// The rows must stand in the order of the enumerators of Word, because the enum value is used
// directly as the row index: Play is row 0, Tagline row 13. A word added in the middle of only one
// of the two lists shifts the texts of the words after it. Each row also needs all five texts,
// since a column left out becomes a null pointer, which a std::string cannot be assigned from.
const char* const kRows[][kLanguages] = {
    {"Play", "\u5f00\u59cb", "\u958b\u59cb", "\u0418\u0433\u0440\u0430\u0442\u044c", "Gioca"},
    {"Continue", "\u7ee7\u7eed", "\u7e7c\u7e8c", "\u041f\u0440\u043e\u0434\u043e\u043b\u0436\u0438\u0442\u044c", "Continua"},
    {"About", "\u5173\u4e8e", "\u95dc\u65bc", "\u041e\u0431 \u0438\u0433\u0440\u0435", "Info"},
    {"Story", "\u6545\u4e8b", "\u6545\u4e8b", "\u0421\u044e\u0436\u0435\u0442", "Storia"},
    {"Back", "\u8fd4\u56de", "\u8fd4\u56de", "\u041d\u0430\u0437\u0430\u0434", "Indietro"},
    {"Next", "\u7ee7\u7eed", "\u7e7c\u7e8c", "\u0414\u0430\u043b\u0435\u0435", "Avanti"},
    {"Play again", "\u518d\u73a9\u4e00\u6b21", "\u518d\u73a9\u4e00\u6b21", "\u0415\u0449\u0451 \u0440\u0430\u0437", "Gioca ancora"},
    {"Resume", "\u7ee7\u7eed\u6e38\u620f", "\u7e7c\u7e8c\u904a\u6232", "\u041f\u0440\u043e\u0434\u043e\u043b\u0436\u0438\u0442\u044c", "Riprendi"},
    {"Paused", "\u6682\u505c", "\u66ab\u505c", "\u041f\u0430\u0443\u0437\u0430", "In pausa"},
    {"Sound", "\u58f0\u97f3", "\u8072\u97f3", "\u0417\u0432\u0443\u043a", "Audio"},
    {"Music", "\u97f3\u4e50", "\u97f3\u6a02", "\u041c\u0443\u0437\u044b\u043a\u0430", "Musica"},
    {"Effects", "\u97f3\u6548", "\u97f3\u6548", "\u042d\u0444\u0444\u0435\u043a\u0442\u044b", "Effetti"},
    {"Volume", "\u97f3\u91cf", "\u97f3\u91cf", "\u0413\u0440\u043e\u043c\u043a\u043e\u0441\u0442\u044c", "Volume"},
    {"Escape the prison", "\u9003\u51fa\u76d1\u72f1", "\u9003\u51fa\u76e3\u7344",
     "\u0421\u0431\u0435\u0433\u0438 \u0438\u0437 \u0442\u044e\u0440\u044c\u043c\u044b", "Fuggi dalla prigione"},
    {"You wake up in a locked prison cell.", "\u4f60\u5728\u4e00\u95f4\u4e0a\u9501\u7684\u7262\u623f\u91cc\u9192\u6765\u3002",
     "\u4f60\u5728\u4e00\u9593\u4e0a\u9396\u7684\u7262\u623f\u88e1\u9192\u4f86\u3002",
     "\u0422\u044b \u043f\u0440\u043e\u0441\u044b\u043f\u0430\u0435\u0448\u044c\u0441\u044f \u0432 \u0437\u0430\u043f\u0435\u0440\u0442\u043e\u0439 \u043a\u0430\u043c\u0435\u0440\u0435.",
     "Ti svegli in una cella chiusa a chiave."},
    {"The guards are gone, and so is the power.", "\u5b88\u536b\u4e0d\u89c1\u4e86\uff0c\u7535\u4e5f\u505c\u4e86\u3002",
     "\u5b88\u885b\u4e0d\u898b\u4e86\uff0c\u96fb\u4e5f\u505c\u4e86\u3002",
     "\u041e\u0445\u0440\u0430\u043d\u044b \u043d\u0435\u0442, \u0441\u0432\u0435\u0442\u0430 \u0442\u043e\u0436\u0435.",
     "Le guardie sono sparite, e la corrente anche."},
    {"Find a way out before they come back.", "\u5728\u4ed6\u4eec\u56de\u6765\u4e4b\u524d\u627e\u5230\u51fa\u8def\u3002",
     "\u5728\u4ed6\u5011\u56de\u4f86\u4e4b\u524d\u627e\u5230\u51fa\u8def\u3002",
     "\u041d\u0430\u0439\u0434\u0438 \u0432\u044b\u0445\u043e\u0434, \u043f\u043e\u043a\u0430 \u043e\u043d\u0438 \u043d\u0435 \u0432\u0435\u0440\u043d\u0443\u043b\u0438\u0441\u044c.",
     "Trova una via d'uscita prima che tornino."},
    {"A prison escape in four walls.", "\u56db\u9762\u5899\u91cc\u7684\u8d8a\u72f1\u3002", "\u56db\u9762\u7246\u88e1\u7684\u8d8a\u7344\u3002",
     "\u041f\u043e\u0431\u0435\u0433 \u0438\u0437 \u0447\u0435\u0442\u044b\u0440\u0451\u0445 \u0441\u0442\u0435\u043d.",
     "Un'evasione tra quattro mura."},
    {"Made by the Ironhold studio.", "Ironhold \u5de5\u4f5c\u5ba4\u51fa\u54c1", "Ironhold \u5de5\u4f5c\u5ba4\u51fa\u54c1",
     "\u0421\u0442\u0443\u0434\u0438\u044f Ironhold", "Uno studio Ironhold"},
    {"You escaped!", "\u4f60\u9003\u51fa\u6765\u4e86\uff01", "\u4f60\u9003\u51fa\u4f86\u4e86\uff01",
     "\u0422\u044b \u0441\u0431\u0435\u0436\u0430\u043b!", "Sei evaso!"},
    {"Score", "\u5f97\u5206", "\u5f97\u5206", "\u0421\u0447\u0451\u0442", "Punteggio"},
    {"The faster you escape, the higher your score.", "\u9003\u5f97\u8d8a\u5feb\uff0c\u5f97\u5206\u8d8a\u9ad8\u3002",
     "\u9003\u5f97\u8d8a\u5feb\uff0c\u5f97\u5206\u8d8a\u9ad8\u3002",
     "\u0427\u0435\u043c \u0431\u044b\u0441\u0442\u0440\u0435\u0435 \u043f\u043e\u0431\u0435\u0433, \u0442\u0435\u043c \u0432\u044b\u0448\u0435 \u0441\u0447\u0451\u0442.",
     "Pi\u00f9 veloce la fuga, pi\u00f9 alto il punteggio."},
    {"Walkthrough", "\u653b\u7565", "\u653b\u7565", "\u041f\u0440\u043e\u0445\u043e\u0436\u0434\u0435\u043d\u0438\u0435", "Soluzione"},
    {"More games", "\u66f4\u591a\u6e38\u620f", "\u66f4\u591a\u904a\u6232", "\u0415\u0449\u0451 \u0438\u0433\u0440\u044b", "Altri giochi"},
    {"Yes", "\u662f", "\u662f", "\u0414\u0430", "S\u00ec"},
    {"No", "\u5426", "\u5426", "\u041d\u0435\u0442", "No"},
    {"OK", "\u786e\u5b9a", "\u78ba\u5b9a", "OK", "OK"},
};
// Counted from the table, so the string store in word() grows with it.
constexpr int kWords = int(sizeof kRows / sizeof kRows[0]);
}  // namespace

const std::string& word(Word w, int language) {
    // The store is static, so a returned reference stays valid after the call, and later calls for
    // other words do not move or change it.
    static std::string made[kWords][kLanguages];
    // Languages count from 1 and columns from 0: language 3 reads column 2, while 0 or 6 falls
    // back to column 0, English.
    const int l = (language >= 1 && language <= kLanguages) ? language - 1 : 0;
    std::string& s = made[static_cast<int>(w)][l];
    // An empty string marks a cell not made yet. This works because no text in the table is empty,
    // so each cell is filled once.
    if (s.empty()) s = kRows[static_cast<int>(w)][l];
    return s;
}

int deviceLanguage() {
    // The whole tag is compared, so a tag with a region or spelling not listed here ends at 1,
    // English.
    const std::string& l = rt::device().language;
    // A bare "zh" counts as simplified; only the two regions on the next line select the
    // traditional column.
    if (l == "zh-CN" || l == "zh") return 2;
    if (l == "zh-TW" || l == "zh-HK") return 3;
    if (l == "ru") return 4;
    if (l == "it") return 5;
    return 1;
}

}  // namespace library::kit
