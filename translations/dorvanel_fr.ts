<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>Lance l’animation de dessin sur l’image</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>Affiche une photo de nuit ; un clic dessus lance une animation de dessin par-dessus.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Utilisation : %1 [OPTION]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=SECONDES] rejouer chaque animation au ralenti dans la fenêtre,
                               en SECONDES (comme le menu l’a réglé, sinon 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            montrer des animations l’une après l’autre en plein
                               écran, jusqu’à une touche, un clic ou un mouvement
                               du pointeur
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   l’économiseur d’écran en module XScreenSaver, dessiné
                               dans la fenêtre de XScreenSaver, sinon sur l’écran
                               (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           l’économiseur d’écran dessiné dans la fenêtre X11 ID
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   afficher cette aide et quitter
      --version                afficher les informations de version et quitter

Les options propres à Qt sont aussi acceptées, dont -platform NOM (xcb, wayland,
...), -style NOM et -reverse.
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>Une fois l’animation terminée, Ctrl+Maj+S l’enregistre en vidéo
(%1).
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Ctrl+R rejoue la dernière animation au ralenti ; Ctrl+M rejoue chaque animation
au ralenti. Pendant la lecture, Espace met en pause, Gauche et Droite avancent
pas à pas, Début et Fin vont au début et à la fin, Échap l’arrête.
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Ctrl+Maj+P enregistre l’image en affiche (%1, plus grande que
l’écran), Ctrl+P l’imprime.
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
        <translation>Dans la fenêtre : un clic sur l’image, F5 ou « Lancer » dans le menu contextuel
lance une animation ; Ctrl+Maj+C copie l’image, Ctrl+S l’enregistre. F11 affiche
la fenêtre en plein écran, Échap en sort.
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>Enregistrer l’animation en vidéo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Cadence :</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>la fenêtre n’a pas d’image dont faire une vidéo</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>le FFmpeg de ce système ne peut pas écrire de fichiers %1</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg ne peut pas convertir les images pour l’encodeur %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>le FFmpeg de ce système n’a pas d’encodeur %1 pour les fichiers .%2</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>l’encodeur %1 ne démarre pas : %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>une image de %1 × %2 pixels dans une vidéo de %3 × %4</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>l’encodeur vidéo ne peut pas être chargé (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>les filtres de palette de FFmpeg sont absents</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>Vidéo MP4, H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>Vidéo WebM, VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>Image WebP animée</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>Image GIF animée</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>Enregistrer l’animation en &amp;vidéo…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
Encore environ %2 s.</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>Impossible d’enregistrer la vidéo sous %1 : %2.</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>le nom d’une vidéo se termine par %1</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>une vidéo dure de %1 à %2 secondes</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>une vidéo a au moins une image par seconde</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>le nom n’a pas d’extension qui indique le format (.png, .jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>les images ne peuvent pas être écrites en fichiers .%1</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>Enregistrer l’affiche</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>%1 × la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>É&amp;chelle (PNG, JPEG) :</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>Pa&amp;ge (PDF) :</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>&amp;Orientation (PDF) :</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>l’imprimante ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>l’imprimante n’a pas accepté la page</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>Enregistrer l’affic&amp;he…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>Impossible d’enregistrer l’affiche sous %1 : %2.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Impossible d’imprimer : %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>le module d’impression ne peut pas être chargé (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>la photographie ne peut pas être lue</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>les affiches s’écrivent en fichiers %1</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>la fenêtre n’a pas de zone de dessin à montrer</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>Revoir l’&amp;animation</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>&amp;Ralenti</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>&amp;Durée du ralenti</translation>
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
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>Impossible d’enregistrer l’image sous %1 : %2.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
</TS>
