<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>Esegue l’animazione di disegno sull’immagine</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>Mostra una fotografia notturna; un clic su di essa avvia un’animazione di disegno sopra.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Uso: %1 [OPZIONE]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=SECONDI]  riproduce ogni animazione al rallentatore nella
                               finestra, in SECONDI (come impostato l’ultima volta
                               nel menu, altrimenti 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            mostra un’animazione dopo l’altra a schermo intero,
                               fino a un tasto, un clic o un movimento del puntatore
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   il salvaschermo come modulo di XScreenSaver, disegnato
                               nella finestra di XScreenSaver, altrimenti sullo
                               schermo (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           il salvaschermo disegnato nella finestra X11 ID
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   mostra questo aiuto ed esce
      --version                mostra le informazioni sulla versione ed esce

Sono accettate anche le opzioni proprie di Qt, tra cui -platform NOME (xcb,
wayland, ...), -style NOME e -reverse.
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>Al termine di un’animazione, Ctrl+Shift+S la salva come video
(%1).
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Ctrl+R riproduce di nuovo l’ultima animazione al rallentatore; Ctrl+M riproduce
ogni animazione al rallentatore. Durante la riproduzione, Spazio la mette in
pausa, Sinistra e Destra avanzano di un passo, Home e Fine vanno all’inizio e
alla fine, Esc la ferma.
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Ctrl+Shift+P salva l’immagine come poster (%1, più grande dello
schermo), Ctrl+P la stampa.
</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In the window: a click on the picture, F5 or the context menu&apos;s Run starts a run;
Ctrl+Shift+C copies the picture, Ctrl+S saves it. F11 shows the window full
screen, and Escape leaves it.
</source>
        <translation>Nella finestra: un clic sull’immagine, F5 o «Esegui» del menu contestuale avvia
un’animazione; Ctrl+Shift+C copia l’immagine, Ctrl+S la salva. F11 mostra la
finestra a schermo intero, Esc ne esce.
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>Salva animazione come video</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Durata:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>F&amp;requenza fotogrammi:</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>la finestra non ha un’immagine da cui fare un video</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>l’FFmpeg di questo sistema non può scrivere file %1</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg non può convertire i fotogrammi per il codificatore %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>l’FFmpeg di questo sistema non ha un codificatore %1 per i file .%2</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>il codificatore %1 non si avvia: %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>un fotogramma di %1 × %2 pixel in un video di %3 × %4</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>impossibile caricare il codificatore video (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>mancano i filtri di tavolozza di FFmpeg</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>Video MP4, H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>Video WebM, VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>Immagine WebP animata</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>Immagine GIF animata</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>Salva animazione come &amp;video…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Scrittura di %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
Circa %2 s rimanenti.</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>Impossibile salvare il video come %1: %2.</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>il nome di un video termina in %1</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>un video dura da %1 a %2 secondi</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>un video ha almeno un fotogramma al secondo</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>il nome non ha un’estensione da cui scegliere il formato (.png, .jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>le immagini non possono essere scritte come file .%1</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>Salva poster</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>%1 × la dimensione della finestra</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>S&amp;cala (PNG, JPEG):</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>&amp;Pagina (PDF):</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>&amp;Orientamento (PDF):</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Disegno SVG</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>la stampante non può essere usata</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>la stampante non ha accettato la pagina</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>Salva &amp;poster…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Scrittura di %1…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>Impossibile salvare il poster come %1: %2.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Impossibile stampare: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>impossibile caricare il modulo di stampa (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>la fotografia non può essere letta</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>i poster si scrivono come file %1</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>la finestra non ha un’area di disegno da mostrare</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Sfoglia…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Nome file:</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>Ri&amp;guarda l’animazione</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>&amp;Rallentatore</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>&amp;Durata del rallentatore</translation>
    </message>
    <message>
        <source>&amp;%1 s</source>
        <translation>&amp;%1 s</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Salva immagine come…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>Impossibile salvare l’immagine come %1: %2.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
</context>
</TS>
