// The texts of --help, --version and the usage hint.
#include "app/command_options.hpp"

namespace meridiana {

std::string helpText() {
    return R"(Uso: meridiana [OPZIONE]...
Calcola un orologio solare verticale declinante. Senza valori apre le
schermate interattive; con i cinque valori scrive la sagoma a grandezza
naturale e la tabella delle linee orarie senza schermate.

I cinque valori (numeri decimali con il punto: 45, -12.5, 1e1):
  -l, --latitude=φ     latitudine in gradi, Nord positiva (da -90 a 90)
  -o, --longitude=λ    longitudine in gradi, Est positiva (da -180 a 180)
  -a, --azimuth=A      azimut della linea di base della parete, in gradi da
                       Nord in senso orario (da 0 a 360): 90 parete rivolta
                       a Sud, 45 a Sud-Est, 135 a Sud-Ovest, 0 o 180 a Est
                       o a Ovest; guardando la parete, la linea di base va
                       da sinistra verso destra nella direzione A
  -g, --gnomon=G       lunghezza dello gnomone perpendicolare alla parete,
                       in cm (maggiore di 0, al più 10000)
  -z, --zone=Z         fuso orario: le ore di cui l'orologio è avanti
                       rispetto a Greenwich (1 in Italia, 2 con l'ora
                       legale; da -14 a 14)

I file (- per lo standard output):
  -t, --template=FILE  la sagoma in scala 1:1: PDF se FILE finisce in .pdf,
                       SVG se finisce in .svg o se è -, DXF (R12, in mm,
                       per il taglio laser o a controllo numerico) se
                       finisce in .dxf; il PDF e il DXF portano anche la
                       sagoma dello gnomone
  -c, --table=FILE     la tabella delle linee orarie in CSV: una riga per
                       ora e per giorno, colonne ora,giorno,x_cm,y_cm,
                       illuminato (giorno -1 solstizio di dicembre, 0
                       equinozi, 1 solstizio di giugno; illuminato 1 se il
                       sole raggiunge la parete; coordinate vuote dove il
                       punto d'ombra non esiste)
  -n, --analemmas=FILE gli analemmi in CSV: una riga per ora (dalle 6 alle
                       18, al passo di --step) e per giorno dell'anno,
                       colonne ora,data,x_cm,y_cm,illuminato (data come
                       AAAA-MM-GG; le altre come nella tabella)
      --gnomon-template=FILE
                       la sola sagoma dello gnomone in scala 1:1 (il
                       triangolo dello stilo con la linguetta da fissare
                       alla parete), in PDF, SVG o DXF come --template
      --equation-of-time=FILE
                       l'equazione del tempo in CSV: una riga per giorno
                       di --year, colonne data,correzione_min (i minuti da
                       aggiungere alla lettura della meridiana per avere
                       l'ora del fuso, alle 12 dell'orologio)
      --summer-time    numera ogni linea oraria una seconda volta con
                       l'ora legale (un'ora in più), vicino alla sua
                       estremità estiva
  -s, --step=MINUTI    minuti tra le linee orarie: 60 (predefinito), 30 o 15
  -m, --mean-time      linee orarie come analemmi del tempo medio del fuso:
                       la meridiana segna l'ora dell'orologio (vedi sotto)
  -y, --year=AAAA      l'anno dei giorni di analemmi e date (predefinito:
                       quello in corso; da 1583 a 2999)
  -d, --date-lines=INSIEME
                       le linee diurne: solstices (predefinito: solstizi
                       ed equinozi), signs (l'ingresso del sole nei segni
                       dello zodiaco, 7 curve) o months (il primo giorno di
                       ogni mese, 12 curve)
      --hours=ELENCO   le ore disegnate, separate da virgole: modern (predefinito:
                       le ore del fuso), italic (ore italiche, contate dal
                       tramonto: la linea I segna I ore dal tramonto di ieri,
                       18 a mezzogiorno agli equinozi), babylonian (ore
                       babilonesi, contate dal sorgere: 6 a mezzogiorno agli
                       equinozi) e temporary (ore temporarie: il dì diviso in
                       dodici parti uguali, la 6 a mezzogiorno); tutte in tempo
                       vero locale, senza fuso né equazione del tempo
      --hours-table=FILE
                       le ore di --hours che non sono modern in CSV, colonne
                       sistema,ora,giorno,x_cm,y_cm,illuminato (sistema
                       italiche, babilonesi o temporarie; giorno come nella
                       tabella, ai solstizi veri dell'anno)
  -r, --area=SINISTRA,ALTO,DESTRA,BASSO
                       la parte di parete disegnata, in cm dal piede dello
                       gnomone (predefinita: quella del disegno a schermo,
                       da 5 gnomoni a sinistra a 5 a destra, da 1.74
                       gnomoni sopra a 5.17 sotto)
  -p, --paper=FOGLIO   il foglio del PDF: a4 (predefinito), a3 o letter
  -L, --landscape      il foglio in orizzontale
  -h, --help           mostra questo aiuto ed esce
  -V, --version        mostra la versione ed esce

Le coordinate X e Y partono dal piede dello gnomone perpendicolare: X verso
destra guardando la parete, Y verso l'alto, in centimetri. La sagoma mostra
le linee orarie e le linee dei solstizi e degli equinozi solo dove il sole
raggiunge la parete; va stampata al 100%, senza adattarla alla pagina.

Il sole vero non è un orologio: l'equazione del tempo, la differenza tra
il tempo solare vero e il tempo medio, va da circa -14 minuti (metà
febbraio) a +16 minuti (inizio novembre). Senza --mean-time le linee
orarie sono rette e segnano l'ora del fuso senza questa correzione: la
lettura va corretta con la tabella dell'equazione del tempo che la sagoma
riporta (o con --equation-of-time). Con
--mean-time ogni linea oraria diventa un analemma (una curva a otto) che
si legge direttamente contro l'orologio, tutto l'anno: tratto continuo da
dicembre a giugno, tratteggiato da giugno a dicembre.

Misurare la parete: l'azimut dall'ombra di un chiodo (senza gli altri valori).
      --shadow=DATA,ORA,CHIODO,DESTRA[,BASSO]
                       una lettura dell'ombra (fino a 100, ciascuna con il
                       suo --shadow), con --latitude, --longitude e --zone:
                       DATA AAAA-MM-GG (dal 1583 al 2999), ORA HH:MM o
                       HH:MM:SS dell'orologio usato, il cui fuso è --zone
                       (2 con l'ora legale in Italia); CHIODO la lunghezza
                       del chiodo fuori dalla tavoletta, in mm; DESTRA la
                       distanza in mm della punta dell'ombra dal piede del
                       chiodo, verso destra guardando la parete (negativa a
                       sinistra); BASSO, se misurata, quella sotto il piede.
                       Stampa per ogni lettura il sole e la parete che dà,
                       poi la media, la dispersione e --azimuth da usare;
                       avverte se le letture sono disperse o se l'altezza
                       del sole non torna (un orologio o un fuso sbagliati)
      --shadow-board=FILE  la tavoletta da stampare al 100% (.pdf o .svg;
                       --paper e --landscape valgono): la croce del chiodo,
                       la linea a piombo, la griglia millimetrata, le due
                       barre di 10 cm e i passi da seguire
      --nail=MM        la lunghezza del chiodo scritta sulla tavoletta (da
                       5 a 500 mm, predefinita 50)

Fissata la tavoletta a piombo sulla parete e piantato il chiodo nella
croce, si segna la punta dell'ombra a un'ora letta su un orologio regolato
al secondo, si leggono DESTRA e BASSO sulla griglia, si ripete a ore
diverse e si danno le letture a meridiana:
  meridiana --latitude=45 --longitude=12.5 --zone=2 \
    --shadow=2026-06-10,10:15:00,50,-31.2,18.4 --shadow=2026-06-10,14:40,50,22.0

Con --template, --table o --analemmas ma senza i cinque valori si aprono
le schermate e i file si scrivono alla fine normale del calcolo, per i
valori inseriti.
Con i cinque valori e nessun file si stampano gli angoli della meridiana.

Esempi:
  meridiana -l 45 -o 12.5 -a 90 -g 10 -z 1 --template=meridiana.pdf
  meridiana --latitude=45 --longitude=12.5 --azimuth=90 --gnomon=10 --zone=1 --table=-
  meridiana -l 45 -o 12.5 -a 90 -g 10 -z 1 --mean-time --date-lines=months --template=medio.svg
  meridiana --shadow-board=tavoletta.pdf --nail=50

Stato di uscita: 0 se tutto va bene, 2 per un'opzione o un valore non
validi, 1 per un errore di calcolo o di scrittura di un file o per una
lettura con il sole sotto l'orizzonte.
)";
}

std::string versionText() { return std::string("meridiana ") + MERIDIANA_VERSION + "\n"; }

std::string usageHint() { return "Provare 'meridiana --help' per maggiori informazioni.\n"; }

}  // namespace meridiana
