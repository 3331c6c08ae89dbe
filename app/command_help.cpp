// The texts of --help, --version and the usage hint. The help is a list of
// blocks, each text one entry of the catalogue, laid out here: an option's
// text in a column of its own, every paragraph wrapped to the width, so that
// a translation or a terminal without UTF-8 keeps the columns in line.
#include <vector>

#include "app/command_options.hpp"
#include "core/ascii_text.hpp"
#include "core/translation.hpp"

namespace meridiana {

namespace {

// The kind decides which of the three write functions below lays a block out. A new kind needs its
// own case in helpText, because the switch there has no default and a kind without a case would
// add nothing to the help.
enum class BlockKind {
    Paragraph,  // wrapped; a line end in the text starts a new line
    Option,     // the option's names, then its text in the second column
    Verbatim,   // written as it is, each line indented (the examples)
};

// A block only points at its texts and owns nothing. The table below fills it from string
// literals, which live as long as the program, so the pointers stay valid.
struct HelpBlock {
    BlockKind kind;
    // Null in a Paragraph or a Verbatim block. helpText reads it only in the Option case, so the
    // kind must be tested before this pointer is used.
    const char* names;  // Option: "-l, --latitude=φ"
    // Must not be null: helpText reads its first character to tell an empty text from one to look
    // up. An empty text in a Paragraph is how the table asks for a blank line between groups.
    const char* text;
};

// These three builders keep kind and names in step: only option() takes names, and the others set
// the pointer to null. Entries in the table should go through them rather than fill the struct by
// hand.
constexpr HelpBlock paragraph(const char* text) { return {BlockKind::Paragraph, nullptr, text}; }
constexpr HelpBlock option(const char* names, const char* text) { return {BlockKind::Option, names, text}; }
constexpr HelpBlock verbatim(const char* text) { return {BlockKind::Verbatim, nullptr, text}; }

// Each text is looked up in the catalogue when the help is written. An
// option added to the command line adds its block here, in the group it
// belongs to.
const HelpBlock helpBlocks[] = {
    paragraph(N_("Uso: meridiana [OPZIONE]...")),
    paragraph(N_("Calcola un orologio solare verticale declinante. Senza valori apre le schermate interattive; "
                 "con i cinque valori scrive la sagoma a grandezza naturale e la tabella delle linee orarie "
                 "senza schermate.")),
    paragraph(""),
    paragraph(N_("I cinque valori (numeri decimali con il punto: 45, -12.5, 1e1):")),
    option(N_("-l, --latitude=φ"), N_("latitudine in gradi, Nord positiva (da -90 a 90)")),
    option(N_("-o, --longitude=λ"), N_("longitudine in gradi, Est positiva (da -180 a 180)")),
    option(N_("-a, --azimuth=A"),
           N_("azimut della linea di base della parete, in gradi da Nord in senso orario (da 0 a 360): 90 "
              "parete rivolta a Sud, 45 a Sud-Est, 135 a Sud-Ovest, 0 o 180 a Est o a Ovest; guardando la "
              "parete, la linea di base va da sinistra verso destra nella direzione A")),
    option(N_("-g, --gnomon=G"), N_("lunghezza dello gnomone perpendicolare alla parete, in cm (maggiore di 0, al più 10000)")),
    option(N_("-z, --zone=Z"),
           N_("fuso orario: le ore di cui l'orologio è avanti rispetto a Greenwich (1 in Italia, 2 con l'ora "
              "legale; da -14 a 14)")),
    paragraph(""),
    paragraph(N_("I file (- per lo standard output):")),
    option(N_("-t, --template=FILE"),
           N_("la sagoma in scala 1:1: PDF se FILE finisce in .pdf, SVG se finisce in .svg o se è -, DXF (R12, in "
              "mm, per il taglio laser o a controllo numerico) se finisce in .dxf; il PDF e il DXF portano anche la "
              "sagoma dello gnomone")),
    option(N_("-c, --table=FILE"),
           N_("la tabella delle linee orarie in CSV: una riga per ora e per giorno, colonne "
              "ora,giorno,x_cm,y_cm,illuminato (giorno -1 solstizio di dicembre, 0 equinozi, 1 solstizio di "
              "giugno; illuminato 1 se il sole raggiunge la parete; coordinate vuote dove il punto d'ombra non "
              "esiste)")),
    option(N_("-n, --analemmas=FILE"),
           N_("gli analemmi in CSV: una riga per ora (dalle 6 alle 18, al passo di --step) e per giorno "
              "dell'anno, colonne ora,data,x_cm,y_cm,illuminato (data come AAAA-MM-GG; le altre come nella "
              "tabella)")),
    option(N_("    --gnomon-template=FILE"),
           N_("la sola sagoma dello gnomone in scala 1:1 (il triangolo dello stilo con la linguetta da fissare alla "
              "parete), in PDF, SVG o DXF come --template")),
    option(N_("    --equation-of-time=FILE"),
           N_("l'equazione del tempo in CSV: una riga per giorno di --year, colonne data,correzione_min (i minuti da "
              "aggiungere alla lettura della meridiana per avere l'ora del fuso, alle 12 dell'orologio)")),
    option(N_("    --summer-time"),
           N_("numera ogni linea oraria una seconda volta con l'ora legale (un'ora in più), vicino alla sua "
              "estremità estiva")),
    option(N_("-s, --step=MINUTI"), N_("minuti tra le linee orarie: 60 (predefinito), 30 o 15")),
    option(N_("-m, --mean-time"),
           N_("linee orarie come analemmi del tempo medio del fuso: la meridiana segna l'ora dell'orologio "
              "(vedi sotto)")),
    option(N_("-y, --year=AAAA"),
           N_("l'anno dei giorni di analemmi e date (predefinito: quello in corso; da 1583 a 2999)")),
    option(N_("-d, --date-lines=INSIEME"),
           N_("le linee diurne: solstices (predefinito: solstizi ed equinozi), signs (l'ingresso del sole nei "
              "segni dello zodiaco, 7 curve) o months (il primo giorno di ogni mese, 12 curve)")),
    option(N_("    --hours=ELENCO"),
           N_("le ore disegnate, separate da virgole: modern (predefinito: le ore del fuso), italic (ore italiche, "
              "contate dal tramonto: la linea I segna I ore dal tramonto di ieri, 18 a mezzogiorno agli equinozi), "
              "babylonian (ore babilonesi, contate dal sorgere: 6 a mezzogiorno agli equinozi) e temporary (ore "
              "temporarie: il dì diviso in dodici parti uguali, la 6 a mezzogiorno); tutte in tempo vero locale, "
              "senza fuso né equazione del tempo")),
    option(N_("    --hours-table=FILE"),
           N_("le ore di --hours che non sono modern in CSV, colonne sistema,ora,giorno,x_cm,y_cm,illuminato "
              "(sistema italiche, babilonesi o temporarie; giorno come nella tabella, ai solstizi veri dell'anno)")),
    option(N_("-r, --area=SINISTRA,ALTO,DESTRA,BASSO"),
           N_("la parte di parete disegnata, in cm dal piede dello gnomone (predefinita: il più piccolo rettangolo "
              "in cm interi che contiene tutte le parti illuminate delle linee orarie tra i solstizi, le linee "
              "dei giorni, il piede e il punto radiale, fino a 6 gnomoni dal piede in ogni direzione; il "
              "cartiglio nomina ciò che resta fuori; una sagoma PDF di più di 2000 fogli non si scrive: si dia "
              "allora un'area più piccola, uno gnomone più corto o un foglio più grande)")),
    option(N_("-p, --paper=FOGLIO"), N_("il foglio del PDF: a4 (predefinito), a3 o letter")),
    option(N_("-L, --landscape"), N_("il foglio in orizzontale")),
    option(N_("-h, --help"), N_("mostra questo aiuto ed esce")),
    option(N_("-V, --version"), N_("mostra la versione ed esce")),
    paragraph(""),
    paragraph(N_("Le coordinate X e Y partono dal piede dello gnomone perpendicolare: X verso destra guardando la "
                 "parete, Y verso l'alto, in centimetri. La sagoma mostra le linee orarie e le linee dei "
                 "solstizi e degli equinozi solo dove il sole raggiunge la parete; va stampata al 100%, senza "
                 "adattarla alla pagina.")),
    paragraph(""),
    paragraph(N_("Il sole vero non è un orologio: l'equazione del tempo, la differenza tra il tempo solare vero e "
                 "il tempo medio, va da circa -14 minuti (metà febbraio) a +16 minuti (inizio novembre). Senza "
                 "--mean-time le linee orarie sono rette e segnano l'ora del fuso senza questa correzione: la "
                 "lettura va corretta con la tabella dell'equazione del tempo che la sagoma riporta (o con "
                 "--equation-of-time). Con --mean-time ogni linea "
                 "oraria diventa un analemma (una curva a otto) che si legge direttamente contro l'orologio, "
                 "tutto l'anno: tratto continuo da dicembre a giugno, tratteggiato da giugno a dicembre.")),
    paragraph(""),
    paragraph(N_("Misurare la parete: l'azimut dall'ombra di un chiodo (senza gli altri valori).")),
    option(N_("    --shadow=DATA,ORA,CHIODO,DESTRA[,BASSO]"),
           N_("una lettura dell'ombra (fino a 100, ciascuna con il suo --shadow), con --latitude, --longitude e "
              "--zone: DATA AAAA-MM-GG (dal 1583 al 2999), ORA HH:MM o HH:MM:SS dell'orologio usato, il cui fuso "
              "è --zone (2 con l'ora legale in Italia); CHIODO la lunghezza del chiodo fuori dalla tavoletta, in "
              "mm; DESTRA la distanza in mm della punta dell'ombra dal piede del chiodo, verso destra guardando la "
              "parete (negativa a sinistra); BASSO, se misurata, quella sotto il piede. Stampa per ogni lettura il "
              "sole e la parete che dà, poi la media, la dispersione e --azimuth da usare; avverte se le letture "
              "sono disperse o se l'altezza del sole non torna (un orologio o un fuso sbagliati)")),
    option(N_("    --shadow-board=FILE"),
           N_("la tavoletta da stampare al 100% (.pdf o .svg; --paper e --landscape valgono): la croce del chiodo, "
              "la linea a piombo, la griglia millimetrata, le due barre di 10 cm e i passi da seguire")),
    option(N_("    --nail=MM"), N_("la lunghezza del chiodo scritta sulla tavoletta (da 5 a 500 mm, predefinita 50); un chiodo più lungo "
                                       "di quanto arriva la griglia (80 mm su A4) fa uscire le ombre, e la tavoletta "
                                       "lo dice")),
    paragraph(""),
    paragraph(N_("Fissata la tavoletta a piombo sulla parete e piantato il chiodo nella croce, si segna la punta "
                 "dell'ombra a un'ora letta su un orologio regolato al secondo, si leggono DESTRA e BASSO sulla "
                 "griglia, si ripete a ore diverse e si danno le letture a meridiana:")),
    verbatim("meridiana --latitude=45 --longitude=12.5 --zone=2 \\\n"
             "  --shadow=2026-06-10,10:15:00,50,-31.2,18.4 \\\n"
             "  --shadow=2026-06-10,14:40,50,22.0"),
    paragraph(""),
    paragraph(N_("Con --template, --table o --analemmas ma senza i cinque valori si aprono le schermate e i file si "
                 "scrivono alla fine normale del calcolo, per i valori inseriti.\n"
                 "Con i cinque valori e nessun file si stampano gli angoli della meridiana.")),
    paragraph(""),
    paragraph(N_("Le schermate sono in italiano in ogni lingua e vogliono un terminale di almeno 80 x 24 "
                 "caratteri. Questo aiuto, i messaggi e la sagoma seguono la lingua dell'ambiente (LANG, "
                 "LC_MESSAGES, LANGUAGE): italiano o inglese.")),
    paragraph(""),
    paragraph(N_("Esempi:")),
    verbatim("meridiana -l 45 -o 12.5 -a 90 -g 10 -z 1 --template=meridiana.pdf\n"
             "meridiana --latitude=45 --longitude=12.5 --azimuth=90 --gnomon=10 \\\n"
             "          --zone=1 --table=-\n"
             "meridiana -l 45 -o 12.5 -a 90 -g 10 -z 1 --mean-time --date-lines=months \\\n"
             "          --template=medio.svg\n"
             "meridiana --shadow-board=tavoletta.pdf --nail=50"),
    paragraph(""),
    paragraph(N_("Stato di uscita: 0 se tutto va bene; 1 per un errore di calcolo o di scrittura di un file o per "
                 "una lettura con il sole sotto l'orizzonte; 2 per "
                 "un'opzione o un valore non validi; 70 per un errore interno; 74 se non si possono scrivere le "
                 "schermate; 129 se il terminale si chiude; 130 per Ctrl+C durante l'inserimento di un numero o "
                 "sotto l'avviso di una finestra troppo piccola, o per la fine dell'input durante un inserimento. Uno standard output chiuso (una pipe chiusa "
                 "dal programma che legge) termina il programma con il segnale SIGPIPE: 141 per la shell.")),
};

// The help is written for an 80-column terminal: no line reaches the last column.
constexpr std::size_t helpWidth = 79;
// Used for the option names and for the verbatim lines alike, so changing it moves both. A wider
// indent also leaves less room for the names before textColumn.
constexpr std::size_t optionIndent = 2;
// Counted from zero, so 23 characters stand before the text and 79 - 23 = 56 are left for it.
// Indent and names together may take 22 at most, which keeps one blank between the columns. "-n,
// --analemmas=FILE" is 20 characters, 22 with the indent, and just fits.
constexpr std::size_t textColumn = 23;  // where an option's text starts

// The text in lines of at most width characters, broken between words.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
    // Lines are filled greedily: a word joins the current line while it fits, otherwise it opens
    // the next one. Only the blank separates words, so a line end must be split off by the caller,
    // as writeParagraph does; here it would count as part of a word.
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // The comparison is <= so that an empty text still makes one pass, with an empty word. After
    // the last word, at becomes size + 1, and that ends the loop.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // The 1 is the blank that would join the word to the line. With a width of 56 and a line
        // of 50 characters, a word of 5 gives 50 + 1 + 5 = 56 and stays, while a word of 6 moves
        // down. The test for an empty line lets a word longer than the width stand alone, unbroken
        // and overlong, without an empty line before it.
        if (!line.empty() && characterCount(line) + 1 + characterCount(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        // The blank goes in only between words, so a wrapped line doesn't start with one. Two
        // blanks in a row in the text give an empty word between them, and both blanks are kept
        // when they fall inside a line.
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is added even when it is empty, so the result has at least one line. Both
    // callers need this: writeParagraph turns an empty text into a blank line, and writeOption
    // needs a line to carry the option's names.
    lines.push_back(line);
    return lines;
}

// Each piece between line ends is wrapped on its own, so a line end in a text forces a break but
// leaves no blank line. Two line ends in a row, or one at the end of the text, would give a blank
// line.
void writeParagraph(std::string& out, const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // When no further line end is found, end is npos and the length passed to substr is far
        // too large. substr cuts it at the end of the text, so the last piece needs no case of its
        // own.
        for (const std::string& line : wrapped(text.substr(start, end - start), helpWidth)) out += line + "\n";
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

// The left column is built in first and written together with a line of text. Once it is written
// it is emptied, and the lines that follow get only padding in its place.
void writeOption(std::string& out, const std::string& names, const std::string& text) {
    std::string first = std::string(optionIndent, ' ') + names;
    // The text wraps to what is left of the line after the second column starts, 56 characters, so
    // padding and text together stay within helpWidth.
    const std::vector<std::string> lines = wrapped(text, helpWidth - textColumn);
    // Names too long for the first column take a line of their own.
    if (characterCount(first) + 1 > textColumn) {
        // "    --equation-of-time=FILE" is 27 characters, 29 with the indent, so it is written
        // alone and its text starts on the next line. Emptying first also keeps the subtraction in
        // the padding below from going under zero, which for an unsigned number would ask for an
        // enormous string.
        out += first + "\n";
        first.clear();
    }
    for (const std::string& line : lines) {
        // resize counts bytes while the column counts characters, so the missing characters are
        // added to the byte size. For "  -l, --latitude=φ" in UTF-8 that is 19 bytes but 18
        // characters: 5 blanks are added, giving 24 bytes and 23 characters. Resizing straight to
        // textColumn would shift the text one place to the left.
        first.resize(first.size() + (textColumn - characterCount(first)), ' ');
        out += first + line + "\n";
        first.clear();
    }
}

// Nothing is wrapped here, because a break inside an example would spoil a command meant to be
// copied. The examples must therefore be kept within the width by hand: the longest command line
// in the table has 74 characters, 76 with the indent. Blanks at the start of a line in the text
// are kept and come after the indent.
void writeVerbatim(std::string& out, const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out += std::string(optionIndent, ' ') + text.substr(start, end - start) + "\n";
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

}  // namespace

// The help is built as one string, block by block in the order of the table, and returned for the
// caller to write. An empty text isn't looked up: in a gettext catalogue the empty key stands for
// the header entry, which would otherwise appear in the help at every blank line.
std::string helpText(Charset charset) {
    std::string out;
    for (const HelpBlock& block : helpBlocks) {
        // Each text in the terminal's characters before the columns are counted.
        const std::string text = inCharset(*block.text ? tr(block.text) : "", charset);
        switch (block.kind) {
            case BlockKind::Paragraph: writeParagraph(out, text); break;
            // The names are looked up and converted as well, since they hold letters such as φ and
            // words such as MINUTI. This must happen before writeOption measures them: a
            // conversion that changed their length afterwards would put the text out of its
            // column.
            case BlockKind::Option: writeOption(out, inCharset(tr(block.names), charset), text); break;
            case BlockKind::Verbatim: writeVerbatim(out, text); break;
        }
    }
    return out;
}

// The program's name and the version aren't looked up in the catalogue, so this line is the same
// in every language.
std::string versionText() { return std::string("meridiana ") + MERIDIANA_VERSION + "\n"; }

// The line end is added outside the looked-up text, so a translation doesn't have to carry it.
std::string usageHint() { return std::string(tr("Provare 'meridiana --help' per maggiori informazioni.")) + "\n"; }

}  // namespace meridiana
