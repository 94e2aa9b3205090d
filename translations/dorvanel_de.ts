<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>Startet die Zeichenanimation über dem Bild</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>Zeigt ein nächtliches Foto; ein Klick darauf startet eine Zeichenanimation darüber.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Aufruf: %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=SEKUNDEN] jeden Lauf langsam im Fenster abspielen, über SEKUNDEN
                               (wie zuletzt im Menü eingestellt, sonst 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            Läufe nacheinander im Vollbild zeigen, bis eine Taste,
                               ein Klick oder eine Bewegung des Zeigers kommt
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   der Bildschirmschoner als XScreenSaver-Modul, in das
                               Fenster von XScreenSaver gezeichnet, sonst über den
                               Bildschirm (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           der Bildschirmschoner, in das X11-Fenster ID gezeichnet
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   diese Hilfe anzeigen und beenden
      --version                Versionsinformation anzeigen und beenden

Qts eigene Optionen werden ebenfalls angenommen, darunter -platform NAME (xcb,
wayland, ...), -style NAME und -reverse.
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>Nach dem Ende eines Laufs speichert Strg+Umschalt+S ihn als Film
(%1).
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Strg+R spielt den letzten Lauf noch einmal langsam ab; Strg+M spielt jeden Lauf
langsam ab. Während ein Lauf abgespielt wird, hält die Leertaste an, Links und
Rechts gehen einen Schritt, Pos1 und Ende springen an Anfang und Ende, Esc
beendet ihn.
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Strg+Umschalt+P speichert das Bild als Poster (%1, größer als der
Bildschirm), Strg+P druckt es.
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
        <translation>Im Fenster: Ein Klick auf das Bild, F5 oder „Ausführen“ im Kontextmenü startet
einen Lauf; Strg+Umschalt+C kopiert das Bild, Strg+S speichert es. F11 zeigt
das Fenster im Vollbild, Esc verlässt es.
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>Lauf als Film speichern</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Bildrate:</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>das Fenster hat kein Bild, aus dem ein Film werden könnte</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>das FFmpeg dieses Systems kann keine %1-Dateien schreiben</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg kann die Bilder nicht für den Encoder %1 umwandeln</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>das FFmpeg dieses Systems hat keinen Encoder %1 für .%2-Dateien</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>der Encoder %1 startet nicht: %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>ein Bild von %1 × %2 Pixeln in einem Film von %3 × %4</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>der Film-Encoder kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>die Palettenfilter von FFmpeg fehlen</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>MP4-Film, H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>WebM-Film, VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>Animiertes WebP-Bild</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>Animiertes GIF-Bild</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>Lauf als &amp;Film speichern…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
Noch etwa %2 s.</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>Der Film kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>der Name eines Films endet auf %1</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>ein Film dauert %1 bis %2 Sekunden</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>ein Film hat mindestens ein Bild pro Sekunde</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>der Name hat keine Endung, nach der sich das Format richten könnte (.png, .jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>Bilder können nicht als .%1-Dateien geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>Poster speichern</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>%1 × die Fenstergröße</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>&amp;Maßstab (PNG, JPEG):</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>Sei&amp;te (PDF):</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>&amp;Ausrichtung (PDF):</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>der Drucker kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>der Drucker hat die Seite nicht angenommen</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>&amp;Poster speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>Das Poster kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Drucken nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>das Druckmodul kann nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>das Foto kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>Poster werden als %1-Dateien geschrieben</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>das Fenster hat keine Zeichenfläche, die es zeigen könnte</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>Durch&amp;suchen…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>Lauf &amp;noch einmal ansehen</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>&amp;Zeitlupe</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>Zeitlupen&amp;länge</translation>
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
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>Das Bild kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
</TS>
