<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Le fichier contient plus de %1 points.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Le fichier est endommagé (%1 à l’octet %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Ce n’est pas un fichier de dessins et de mesures.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Le fichier est endommagé (pas de version).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Le fichier a été écrit par une version plus récente du programme (format %1 ; cette version lit le format %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Le fichier est imbriqué sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Le fichier est endommagé (pas de taille d’image).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Le fichier a été fait pour une image de %1 × %2 pixels ; celle-ci en a %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Le fichier est endommagé (pas de liste d’éléments).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Le fichier contient plus de %1 éléments.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>L’élément %1 du fichier est endommagé.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Les dessins ne peuvent pas être conservés : %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Le fichier contient plus de %1 caractères de texte.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Pour mesurer, effectuez d&apos;abord
un étalonnage, ou vérifiez
que le grossissement affiché convient
aux photos à prendre !</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Aucun grossissement enregistré,
effectuez d&apos;abord un étalonnage !</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Étalonnage « %1 » fait à %2 × %3, mis à l’échelle pour %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Étalonnage « %1 » pour %2 × %3 appliqué.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Pas encore d’étalonnage « %1 » pour cette caméra : étalonnez ou saisissez le grossissement.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nouvel étalonnage...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Renommer l’étalonnage...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Supprimer l’étalonnage</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Étalonnage « %1 », fait à %2 × %3 et mis à l’échelle pour %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Étalonnage « %1 » à %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Pas encore d’étalonnage « %1 » pour cette caméra</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nouvel étalonnage</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Nom de l’objectif ou du réglage de zoom :</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Renommer l’étalonnage</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Oublier l’étalonnage « %1 » de toutes les caméras et tailles ?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>« %1 » ne peut pas nommer un étalonnage : vide, trop long ou déjà pris.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Aucun microscope pris en charge trouvé. Autres caméras : %1. Choix dans Options ▸ Caméra.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Température de la balance des blancs</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Mise au point automatique</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La caméra a été déconnectée.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 ne peut pas être modifié maintenant : la valeur est en lecture seule ou réglée par un mode automatique.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>La caméra est occupée et n&apos;a pas modifié %1. Réessayez.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>La caméra n&apos;accepte pas cette valeur pour %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>La caméra n&apos;a pas modifié %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Les réglages de la caméra sont inaccessibles (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Aucune caméra n&apos;est connectée.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Cette caméra ne signale aucun réglage.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 i/s)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 i/s</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>La caméra %1 est utilisée par un autre programme ; nouvelle tentative en cours.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Caméra %1 : accès refusé — ajoutez l&apos;utilisateur au groupe video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>La caméra %1 n&apos;est pas encore prête ; nouvelle tentative en cours.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Impossible d&apos;ouvrir la caméra %1 ; nouvelle tentative en cours.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Impossible d&apos;enregistrer la photo dans %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Impossible d&apos;enregistrer la vidéo dans %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Impossible d&apos;écrire la vidéo dans %1 (disque plein ?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Impossible d&apos;importer l&apos;image %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>L&apos;enregistrement dans %1 s&apos;est arrêté : %2. Ce qui a été enregistré jusque-là est conservé.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Connexion à la caméra…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>La vidéo accélérée %1 contient %2 images.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Films (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Placer les %1 fichiers de cette galerie dans la corbeille ?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Ces fichiers n&apos;ont pas pu être placés dans la corbeille :</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Images TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Images BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 existe déjà dans %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>La remplacer par le fichier de la galerie, ignorer ce fichier ou garder les deux (la copie reçoit un nouveau nom) ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Faire de même pour les autres fichiers de même nom</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Tout enregistrer dans un dossier</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>L&apos;image %1 de la pile n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>L&apos;image %1 mesure %2 × %3 pixels et l&apos;image %4 %5 × %6 : les images d&apos;une pile de mise au point doivent toutes avoir la même taille.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Une pile de mise au point nécessite au moins deux images.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>L&apos;image %1 est trop petite pour être fusionnée.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map nécessite le nom de l&apos;image à écrire.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Utilisation : orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Images qui n&apos;ont pas pu être alignées et ont été fusionnées telles quelles : %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 existe déjà : une image fusionnée ne remplace jamais un fichier.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1 : le résultat peut être enregistré en fichier JPEG, PNG, BMP ou TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Une pile de mise au point nécessite au moins deux images.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 n&apos;est pas un fichier image.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 mesure %2 × %3 pixels et %4 %5 × %6 : les images d&apos;une pile de mise au point doivent toutes avoir la même taille.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>La carte des hauteurs doit avoir son propre nom.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>Le programme déplace la mise au point de la caméra pas à pas à travers l&apos;échantillon et garde une image à chaque pas.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Appuyez sur Démarrer, tournez lentement la molette de mise au point à travers tout l&apos;échantillon, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Plage de mise au point</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Toute la plage de mise au point</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Du point proche au point éloigné</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Mise au point :</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Définir le point proche</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Définir le point éloigné</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Aucune caméra ne fournit d&apos;image.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Point proche : %1, point éloigné : %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Images : %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Moins de deux images différentes ont été gardées : tournez la mise au point plus loin à travers l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Fusion de %1 images en une seule image nette…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Les images ont été fusionnées en une seule image nette.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Les images n&apos;ont pas pu être fusionnées.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Fusionner en une seule image nette…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Créer une vidéo accélérée…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Sélectionnez au moins deux photos du même champ, chacune nette à un autre endroit.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Fusion de %1 photos en une seule image nette…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>L&apos;image nette %1 a été ajoutée à la galerie.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Sélectionnez au moins deux photos, ou prenez d&apos;abord une série minutée.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Création d&apos;une vidéo accélérée de %1 photos…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>La vidéo accélérée %1 a été ajoutée à la galerie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 est introuvable</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Le fichier est introuvable. Son disque ou son dossier réseau est-il connecté ?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>Le dossier des photos « %1 » est inutilisable pour l&apos;instant ; les photos sont enregistrées dans %2 en attendant.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>Le dossier des vidéos « %1 » est inutilisable pour l&apos;instant ; les vidéos sont enregistrées dans %2 en attendant.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Cette caméra n&apos;a pas de mise au point réglable par le programme : tournez la mise au point à la main et recueillez les images au fil du changement.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>La mise au point automatique de la caméra n&apos;a pas pu être désactivée.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>La caméra n&apos;a pas déplacé sa mise au point sur %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Aucune image n&apos;est arrivée de la caméra pendant le réglage pas à pas de la mise au point.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajuster le grossissement</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimension réelle :</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Grossissement ajusté :</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Utiliser le gross. ajusté pour mesurer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Mesure actuelle :</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm par pixel :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Saisissez un grossissement de 1 à %1, par exemple 40 ou 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Grossissement :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Aucun appareil détecté. Branchez le microscope directement sur un port USB de l&apos;ordinateur !</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6M)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7M)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8M)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9M)</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Réglages de la caméra…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barre d’échelle</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Étirer pour remplir</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>Le manuel %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Aucun programme pour afficher %1 n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Empilement de mise au point…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(non étalonné)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF pour ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>L&apos;image en TIFF pour ImageJ ou en OME-TIFF, que les logiciels de mesure ouvrent à son échelle</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Rapport (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Longueur (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diamètre D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Rayon R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Circonférence C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Aire S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Angle (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Angle intérieur (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>La longueur d&apos;une ligne ; pour une ligne continue, la somme de ses segments (Σ sur l&apos;image)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D : le diamètre d&apos;un cercle</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R : le rayon d&apos;un cercle</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C : la circonférence d&apos;un cercle, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S : l&apos;aire d&apos;un cercle, πR², dans le carré de l&apos;unité</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>L&apos;angle du premier bras au second, dans le sens antihoraire, de 0 à 360°, tel que l&apos;image le montre</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>L&apos;angle entre les deux bras, de 0 à 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>Le nom donné à la mesure ; double-cliquez pour le modifier</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Le premier point de la mesure, en pixels de l&apos;image</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Caméra : %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>non indiquée dans le fichier</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Image : %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Étalonnage : %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Rapport de mesure : %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Grossissement %1×, %2 µm par pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Non étalonné : l&apos;image n&apos;a pas de grossissement, les valeurs en %1 sont donc nominales (≈), non mesurées.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Non étalonné : l&apos;image n&apos;a pas de grossissement ; les longueurs sont en pixels.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalle (s) :</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durée vidéo (s) :</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Nombre total :</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Nombre capturé :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure actuelle du système !</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>La durée de la vidéo doit être d&apos;au moins une seconde !</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Démarrer maintenant</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>La série commence dès que l’on appuie sur Démarrer. Régler une heure de début désactive cette option.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Enregistrement de la vidéo %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Première capture dans %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 sur %2 prises, suivante dans %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 prises, suivante dans %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>Dans une seule vidéo accélérée</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Le fichier image est endommagé ou tronqué.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Le fichier image ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Le fichier image est trop volumineux.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Ce type de fichier image ne peut pas recevoir une nouvelle résolution sans perte de qualité.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Le fichier image contient plus d&apos;une image.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Retirer les images</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment retirer les photos sélectionnées ?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Retirer les entrées manquantes</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Les fichiers de toutes les entrées sont présents.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Entrées dont les fichiers sont introuvables : %1.
Leur disque ou leur dossier réseau est-il connecté ?
Retirer ces entrées de la galerie ? Les fichiers eux-mêmes ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 est introuvable. Son disque ou son dossier réseau est-il connecté ?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>Le dossier %1 est introuvable. Son disque ou son dossier réseau est-il connecté ?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Aucun programme pour afficher le dossier %1 n&apos;a été trouvé. Installez un gestionnaire de fichiers ou ouvrez le dossier vous-même.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>ce n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>la taille de l&apos;image ne peut pas être lue</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>l&apos;image est trop grande pour être décodée (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service indisponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Vérifiez que les modules multimédias sont installés.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Lecture bloquée</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Mise en mémoire tampon %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>L&apos;image %1 est trop grande pour être ouverte (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Ligne (tout angle)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cercle (rayon)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cercle (diamètre)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angle (trois points)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Définir le grossissement</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Définir le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Définir le grossissement de capture</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Réinitialiser le grossissement</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Réinitialiser le grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Réinitialiser le grossissement de capture</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés du trait</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Saisissez le grossissement exact, sinon les mesures seront fausses !

 Grossissement (1,00 à 9999,99) :</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Grossissement de l&apos;image</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Grossissement de capture</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Impossible d&apos;écrire le grossissement dans %1 :
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1 :
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>Les dessins et mesures conservés pour %1 n’ont pas pu être restaurés :
%2

Le fichier %3 reste tel quel, et les dessins faits maintenant ne seront pas enregistrés par-dessus.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Les dessins et mesures n’ont pas pu être enregistrés à côté de %1 :
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barre d’échelle</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Annuler le tracé</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>C&apos;est la photo affichée, qui est conservée telle qu&apos;elle a été prise.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>C&apos;est la photo affichée ou le fichier qui conserve ses dessins.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Les mesures n’ont pas pu être enregistrées dans %1 :
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Enregistrer une image PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Place une barre d&apos;échelle sur l&apos;image (seulement pour une image avec grossissement)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF pour ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF pour ImageJ ou OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Avec les dessins et les mesures</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Rapport (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Impossible d&apos;enregistrer le rapport dans %1 :
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Les données n&apos;ont pas pu être écrites</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Un lien vers rien</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Un lien vers autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>L&apos;image est trop grande pour un fichier TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Les réglages ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Les réglages n’ont pas pu être écrits en entier</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 :
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 est déjà en cours d’exécution ; sa fenêtre a été mise au premier plan.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Il n&apos;y a aucune photo dont faire une vidéo.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>La cadence doit être supérieure à 0 et d&apos;au plus %1 images par seconde.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 existe déjà : une vidéo en accéléré ne remplace jamais un fichier.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1 : une vidéo en accéléré est un fichier .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Impossible de commencer la vidéo %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Aucune des photos n&apos;a pu être lue.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Vidéo accélérée</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> images par seconde</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Date et heure de chaque photo</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Créer la vidéo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Incrustés :</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 photos : la vidéo dure %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>La vidéo accélérée %1 n&apos;a pas pu être commencée.</translation>
    </message>
</context>
</TS>
