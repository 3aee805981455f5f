<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>À propos de Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>Date de publication&#xa0;: </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>Site du produit&#xa0;:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>E-mail d&apos;assistance&#xa0;:</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>Pour plus d&apos;informations, consultez&#xa0;:</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>Projet entier</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>Tâche sélectionnée</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Étendue&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Planification initiale</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> (dernier enregistrement&#xa0;: </translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Pick Screen Color</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>Gérer les colonnes</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>Prédécesseurs</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>Depuis Quillfern Tavloplan&#xa0;:</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Depuis %1&#xa0;:</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>Correspondance vers %1&#xa0;:</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>Correspondance vers Quillfern Tavloplan&#xa0;:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la correspondance</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>Existe déjà dans cette correspondance.&lt;br&gt; Voulez-vous vraiment la modifier&#xa0;?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>Il faut faire correspondre au moins les colonnes N°, Tâche, Début et Fin&#xa0;!</translation>
    </message>
</context>
<context>
    <name>DayTimeDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Time intervals overlap, please change the range.</source>
        <translation>Les plages horaires se chevauchent, veuillez modifier la plage.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>Afficher le volet</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>Masquer le volet</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une durée. Tapez un nombre, par exemple 3.</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>Une durée ne peut pas être négative.</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>Une durée ne peut pas dépasser %1 %2.</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Correspondance de Quillfern Tavloplan vers Excel</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Correspondance d&apos;Excel vers Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>excel</source>
        <translation>Excel</translation>
    </message>
</context>
<context>
    <name>ExceptionDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Date intervals overlap, please change the range.</source>
        <translation>Les plages de dates se chevauchent, veuillez modifier la plage.</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>« %1 » est un programme et ne sera pas lancé. Ouvrir le dossier qui le contient ?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>L’adresse n’est pas valide.</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>Les adresses de type « %1 » ne sont pas ouvertes.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Aucun programme de cet ordinateur n’a pu ouvrir « %1 ».</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>Récupération de fichiers</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan s&apos;est arrêté de façon anormale. Les fichiers suivants ont été récupérés.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan a récupéré automatiquement les fichiers suivants. Enregistrez ceux que vous souhaitez conserver.&lt;/p&gt;                                &lt;p&gt;Fichiers disponibles&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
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
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Supprimer les fichiers récupérés</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Voulez-vous vraiment supprimer tous les fichiers&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Fichiers XML Quillfern Tavloplan (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>Format PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Format Excel(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Format Excel(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Fichiers XML Microsoft Project (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Format Word(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Mots entiers uniquement</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Définir des rappels</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Vérifiez que la tâche précédente est terminée.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>La recherche dans la page est terminée.</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>Impossible de trouver ce que vous cherchez&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>Impossible de trouver le texte à remplacer&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Afficher la ligne d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>Faire défiler jusqu&apos;à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Faire défiler jusqu&apos;à la sélection</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>Annuler le fractionnement</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Vérifiez que la tâche précédente est terminée.</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Tâche&#xa0;: </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>Fin&#xa0;: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>Durée de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>Durée totale&#xa0;:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avancement&#xa0;:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Ressources&#xa0;:</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>% achevé&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Heures ouvrées</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>Chômé</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>Sélectionnez d&apos;abord, dans la liste ci-dessous, un jour d&apos;exception que vous avez défini.</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>Horaires de travail par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>Jours d&apos;exception&#xa0;:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>Couleur des titres de rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>Avancement automatique&#xa0;:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date&#xa0;:</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>Unité principale&#xa0;:</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>Unité secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>Afficher l&apos;heure</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>L&apos;avancement sera fixé automatiquement à la date actuelle&#xa0;; l&apos;avancement que vous avez saisi ne sera plus valable et ne pourra pas être enregistré. &lt;br/&gt;Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>L&apos;avancement ne sera plus fixé automatiquement&#xa0;; vous pourrez saisir sa valeur selon l&apos;état du projet. &lt;br/&gt;Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>Veuillez conserver au moins un jour ouvré et une plage de travail.</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>Exporter en image</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>Enregistrer dans un fichier image pour que ce document puisse être vu comme une image sur n&apos;importe quel ordinateur. BMP, JPEG, PNG, GIF.</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Format...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>Enregistrer dans un fichier TIFF de plusieurs pages.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>Image TIFF(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>Image PNG(*.png);;Image JPEG(*.jpg);;Image bitmap(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>Impossible d&apos;écrire des images TIFF&#xa0;: les modules de formats d&apos;image ne sont pas installés.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Échec de l&apos;exportation&#xa0;! Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>Masquer la colonne</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Gérer les colonnes</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insérer une tâche</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Hausser</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Abaisser</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Faire défiler jusqu&apos;à la sélection</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Jalon</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Insérer un lien hypertexte</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Modifier les ressources</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Nom de tâche en double&#xa0;! &lt;br/&gt;Voulez-vous quand même utiliser ce nom de tâche en double&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Vérifiez que la tâche précédente est terminée.</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>Lien hypertexte</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>Chemin relatif</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>Chemin absolu</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>Enregistrer le chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>Document actif</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>Fichier ou application</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>Adresse Internet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le répertoire</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>Fichier du lien hypertexte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>Le lien hypertexte «&#xa0;%1&#xa0;» n&apos;a pas de tâche</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>L&apos;adresse du lien hypertexte «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>Le convertisseur de fichiers Microsoft Project (.mpp) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>Le dossier temporaire n&apos;a pas pu être utilisé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être converti.</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>Le fichier converti de «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>Erreur de liaison&#xa0;!</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Prédécesseurs</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>Successeurs</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>Aucune tâche sélectionnée.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>Importation du fichier Microsoft Project...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>Connexion au compte</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>Compte e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>Connexion . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>Le compte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>Compte ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>Format de compte incorrect.</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>Erreur de requête réseau.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>Veuillez saisir le numéro de compte précédent.</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>Envoi de l&apos;e-mail...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>E-mail envoyé.</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Impossible d’ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Bienvenue dans Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>Parcourir les fichiers locaux</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>Dossiers récents</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>Aucun dossier récent pour l&apos;instant. Les dossiers des projets que vous ouvrez et enregistrez apparaissent ici.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>Cliquez ici pour voir tout&lt;br /&gt;ce que vous pouvez faire avec votre document,&lt;br /&gt;                                  notamment l&apos;enregistrer, l&apos;imprimer ou&lt;br /&gt;le partager avec d&apos;autres personnes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>Fermer le document</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>Aucun document</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>Document local</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>Aucun projet récent pour l&apos;instant. Ouvrez-en un depuis Document local ou créez-en un avec Nouveau.</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>Ce document n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>Ce fichier comporte une erreur de format.</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Fichier Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>Importer depuis Microsoft Project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Fichier Microsoft Project</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>Importer un projet &lt;br /&gt;Convertir le fichier Project en fichier Tavlo puis l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>Importation du fichier Microsoft Project</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>trop volumineux pour la mémoire disponible</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>Niveaux d&apos;annulation&#xa0;:</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>Liste des fichiers récents&#xa0;:</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>Enregistrer les infos de récupération automatique&#xa0;:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>Imprimer le nom du fichier sur la page imprimée ou le PDF</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>Déplacer la tâche sans modifier le décalage</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>Conserver l&apos;intervalle entre les tâches liées</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>Format de date par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Devise par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>Changer la langue du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>Créer à partir d&apos;un classeur Excel</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>Préparation du rapport annuel</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>Établir un budget</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>Plan de projet simple</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>Plan d&apos;actions marketing</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>Évaluation d&apos;une fusion-acquisition</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>Conformité SOX et technologie</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>Modèle classique</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>Voulez-vous enregistrer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Définir des rappels</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Vérifiez que la tâche précédente est terminée.</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>Exporter Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Échec de l&apos;exportation&#xa0;! Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>Filigrane personnalisé...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>Supprimer le filigrane...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>une boucle de liens</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>nom non valide en UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>Agrandir la police.</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>Réduire la police.</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>Tracer un trait au milieu du texte sélectionné.</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>Mettre le texte sélectionné en gras.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>Mettre le texte sélectionné en italique.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>Souligner le texte sélectionné.</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>Hex = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Thème par défaut</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>Regarder le didacticiel vidéo en ligne.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>Questions fréquentes.</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>Aide sur les raccourcis clavier.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>Visiter la page d&apos;accueil de Quillfern Tavloplan pour en savoir plus.</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>Contacter l&apos;équipe d&apos;assistance de Quillfern Tavloplan par e-mail pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright.</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>Diagramme de Gantt</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>État des ressources</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>Calendrier de travail</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>Passer au diagramme de Gantt.&lt;br/&gt;&lt;br/&gt;Cliquez sur la flèche pour choisir un autre affichage.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>Couper la sélection et la placer dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>Insérer le contenu du Presse-papiers.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>Copier la sélection et la placer dans le Presse-papiers.</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>Reproduire la mise en forme</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>Copier la mise en forme du contenu sélectionné et l&apos;appliquer à un autre.</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>Format de police</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Maj+Entrée) Ajouter une nouvelle tâche à la fin.</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Entrée) Ajouter une nouvelle sous-tâche sous la tâche sélectionnée, un niveau plus bas qu&apos;elle.</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>Prendre un instantané de la planification avec les informations sur les tâches, les ressources et les affectations.&lt;br/&gt;&lt;br/&gt;Comparez plusieurs planifications initiales pour voir l&apos;évolution de votre projet.</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>Définir la planification initiale</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>Supprimer la planification initiale</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>Supprimer la planification initiale définie précédemment.</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Jalon</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>Un jalon marque un événement du projet&#xa0;; sa durée est nulle.</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>Tâche périodique</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>Insérer des tâches qui reviennent régulièrement pendant le projet.&lt;br/&gt;&lt;br/&gt;Par exemple, vous pouvez définir les réunions hebdomadaires de suivi comme tâches périodiques</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Insérer un lien hypertexte</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>Insérer un lien sur une tâche pour accéder rapidement à une page web, un fichier ou un dossier. &lt;br /&gt;                                      &lt;br /&gt; Un lien hypertexte peut aussi mener à une rubrique précise.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>Hausser la tâche</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Gauche) Hausser la tâche, qui peut devenir une tâche récapitulative.</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>Abaisser la tâche</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Droite) Abaisser la tâche, qui devient une sous-tâche de la tâche précédente.</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Fractionner</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>Si une tâche doit être réalisée à des dates différentes, vous pouvez la fractionner.&lt;br/&gt;&lt;br/&gt;Cliquez sur Fractionner la tâche, puis sur la barre de la tâche à fractionner. Vous pouvez ensuite faire glisser la partie fractionnée vers la nouvelle date.</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>Sélectionnez au moins deux tâches à lier.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>Supprimer le lien entre les tâches sélectionnées.</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insérer une tâche</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Aller à la sélection</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Heures ouvrées</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>Modifier les heures ouvrées, ajouter des jours d&apos;exception, le format de l&apos;heure, etc.</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>Atteindre la tâche</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>Faire défiler l&apos;affichage jusqu&apos;à la barre de la tâche sélectionnée.</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Modifier les ressources</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>Ajouter des ressources ou définir leurs informations. &lt;br /&gt;                                      &lt;br /&gt; Une ressource peut être une personne, ou du matériel, des coûts, de l&apos;équipement, une entreprise, etc. utilisés pour réaliser les tâches.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>Rechercher et remplacer du texte dans le document.</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>Vérifier l&apos;orthographe du texte. &lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>Ces liens formaient une boucle et ont été supprimés&#xa0;:</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>Ces tâches n&apos;ont pas pu être placées après leurs prédécesseurs&#xa0;: elles dépasseraient %1, la dernière date possible pour une tâche, et y sont retenues&#xa0;:</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>Plus de paramètres d&apos;impression...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>Imprimer votre document.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>Préparer votre imprimante.</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>Imprimer dans un fichier PDF au lieu d&apos;une imprimante.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>Format du papier d&apos;impression.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8,5 po x 11 po </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>Propriétés d&apos;impression</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>Aucune imprimante disponible.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>Une page tient dans l&apos;affichage.</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>La page entière correspond à l&apos;affichage.</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>Page entière dans l&apos;affichage</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>Page à la largeur de l&apos;affichage</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>Aucun document&#xa0;!</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>Fichiers PDF (*.pdf);;Fichiers d&apos;impression (*.prn);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: les pages choisies, de %1 à %2, se trouvent après la dernière page de cette impression, la page %3.</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>L&apos;impression n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimer toutes les pages</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>Imprimer le document entier</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimer la page actuelle</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>N&apos;imprimer que la page de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Impression personnalisée</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>Saisir les pages à imprimer</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Assemblées</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Non assemblées</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>Imprimer la page voulue.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>La copie de récupération automatique n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>Les paramètres et les listes de fichiers récents n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>Le fichier récupéré est utilisé par une autre fenêtre de Quillfern Tavloplan.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>Effectuer un zoom arrière.</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>Effectuer un zoom avant.</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatique</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>Coché&#xa0;: zoom automatique&#xa0;; décoché&#xa0;: la valeur de zoom choisie.</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>Développer la tâche réduite sélectionnée.</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>Réduire la tâche développée sélectionnée.</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>Choisir les colonnes affichées et modifier leur ordre.</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>Personnaliser la barre d&apos;outils Accès rapide.</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personnaliser la barre d&apos;outils Accès rapide</translation>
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
        <source>Redo the previously undone action.</source>
        <translation>Rétablir la dernière action annulée.</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>Créer un document.</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>Ouvrir un document existant.</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>Enregistrer le document actif.</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>Imprimer le document actif.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>Déplacer le projet</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>Ajuster les dates de début et de fin de toutes les tâches d&apos;après la nouvelle date de début du projet.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié sur le disque depuis son ouverture. Le remplacer par ce projet&#xa0;?</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>Rapports sur les tâches</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>Tâche critique</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>Tâches retardées</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>Tâches en retard sur le planning</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>Rapport des jalons</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Toutes les informations sur les ressources du projet actuel.</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>Synthèse des ressources</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>Ressources surutilisées</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>Maîtriser le coût du projet en analysant les données de coût et les rapports associés.</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>Vue d&apos;ensemble du coût des tâches</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>Dépassement du coût des tâches</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>Rapport de valeur acquise</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>Flux de trésorerie</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>Description du coût des ressources</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>Analyser la planification de votre projet.</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>Accès rapide à votre rapport le plus récent.</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>Exporter le projet dans le format voulu.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>Informations sur la tâche</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>Tâches critiques</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Tâches qui influent sur la date de fin du projet et ne peuvent pas être retardées.</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>Tâches retardées</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Tâches en retard par rapport à la date actuelle.</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>Tâches en retard</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Tâches dont la date de fin dépasse la fin de leur planification initiale.</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>Coût de premier niveau</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Détail du coût de toutes les tâches de premier niveau.</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>Coût des ressources</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Les informations de coût de toutes les ressources.</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>Travail des tâches</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Travail total, travail réel et travail restant de toutes les sous-tâches.</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>Travail des ressources</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Travail total, travail réel et travail restant de toutes les ressources de travail.</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>Affectation des tâches</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Description de l&apos;affectation des tâches.</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>Niveau hiérarchique </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>Afficher tous les niveaux</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>Niveau hiérarchique</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>Afficher les tâches jusqu&apos;au niveau hiérarchique indiqué.</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>Insérer un filigrane derrière le contenu de la page.&lt;br/&gt;&lt;br/&gt;                                      Il sert souvent à indiquer qu&apos;un document doit être traité à part, par exemple parce qu&apos;il est confidentiel.</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>Récupération de fichiers</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>Afficher la fenêtre de récupération de fichiers.</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Calcul de l&apos;utilisation des ressources</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Abaisser</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Hausser</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>Jalon</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>Afficher/masquer une colonne</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>Déplacer une colonne</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Remplacer du texte</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>Ressource de tâche</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>Ressource du document</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Modifier le lien hypertexte</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>Modification du document</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Fractionner</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>Définir la planification initiale</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Liens hypertexte</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Coût restant</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Début au plus tôt</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Fin au plus tôt</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Début au plus tard</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Fin au plus tard</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>Marge au plus tôt</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>Marge au plus tard</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Chemin critique</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>Début planifié</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Fin planifiée</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Coût planifié</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Prédécesseurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>Capacité max.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>Taux standard</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>Taux heures sup.</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Coût par utilisation</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>Heures sup.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Travail réel</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Coût réel</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Travail restant</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>Travail cumulé</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>Coût cumulé</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>Surutilisation</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>URGENT</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>CONFIDENTIEL</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIE</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>NE PAS COPIER</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BROUILLON</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>Intégré 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>Intégré 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>Intégré 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>Filigrane personnalisé</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>Heures sup.</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Affectations</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>Travail</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>dans un encodage non lu ici (sont lus UTF-8, UTF-16, UTF-32 et les encodages latins sur un octet)</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>Le classeur ne contient pas de temps de travail (jours fériés, jours et heures ouvrés), et celui de ce plan diffère de celui avec lequel il a été écrit. Ces tâches gardent la durée, le travail et le coût que le classeur leur donne&#xa0;; leur fin suit le temps de travail de ce plan&#xa0;:</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>Échec de l’exportation&#xa0;! Impossible d’écrire %1&#xa0;: le dossier temporaire «&#xa0;%2&#xa0;» ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>Échec de l’exportation&#xa0;! Impossible d’écrire %1&#xa0;: le dossier temporaire «&#xa0;%2&#xa0;» n’existe pas.</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>Fermer le document</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non pour tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>Échec de l&apos;exportation&#xa0;! Impossible d&apos;écrire %1&#xa0;: la mémoire était insuffisante pour le créer. Le fichier existant est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Échec de l&apos;exportation&#xa0;! Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF vectoriel</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>Format (*.pdf)...</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>Papier de l&apos;imprimante&#xa0;: </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>Page de dessin&#xa0;: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>Zoom d&apos;impression</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>Ajuster à</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>Tenir sur</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>feuille(s)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>Basculer l&apos;icône</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>Papier de l&apos;imprimante&#xa0;: Lettre, 8,5 x 11 po</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>Page de dessin&#xa0;: Lettre, 8,5 x 11 po</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>Page de dessin</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>Papier d&apos;impression</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>Coût planifié&#xa0;:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total&#xa0;:</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>Coût restant&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Prélever une couleur à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation>TavloProject</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Valeur système</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grande</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>Connexion impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>Création de compte</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>Compte e-mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>L&apos;e-mail a été envoyé.
Ouvrez votre messagerie pour activer votre compte dès maintenant.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>Supprimer la planification initiale</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>Aucune planification initiale n&apos;est définie pour le projet actuel.</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>Aucune planification initiale n&apos;est définie pour la tâche actuelle.</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Aucune tâche sélectionnée.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>Toutes les colonnes visibles des tâches.</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Toutes les informations sur les ressources du projet actuel.</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Tâches qui influent sur la date de fin du projet et ne peuvent pas être retardées.</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Tâches en retard par rapport à la date actuelle.</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Tâches dont la date de fin dépasse la fin de leur planification initiale.</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Détail du coût de toutes les tâches de premier niveau.</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Les informations de coût de toutes les ressources.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Travail total, travail réel et travail restant de toutes les sous-tâches.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Travail total, travail réel et travail restant de toutes les ressources de travail.</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Description de l&apos;affectation des tâches.</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Coût réel</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Coût restant</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Coût planifié</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>Écart de coût</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Travail réel</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>Nombre d&apos;utilisations</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Coût par utilisation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Travail restant</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Devise par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>ressource</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>Le nom de la ressource ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>Le nom de la ressource ne peut pas être répété.</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Afficher la ligne d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Calcul de l&apos;utilisation des ressources</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>Masquer la colonne</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Gérer les colonnes</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non affecté</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>ressource%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Réduire le ruban</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>N&apos;afficher que les noms des onglets du ruban</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>Compatible DPI (nouveau)</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>Afficher sous le ruban</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>Afficher au-dessus du ruban</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>Personnalisation courante</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>Échec de l&apos;enregistrement. Vous n&apos;avez pas les droits d&apos;accès nécessaires pour créer le fichier.</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>Échec de l&apos;enregistrement. Le disque ou le dossier est en lecture seule (système de fichiers en lecture seule).</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>Échec de l&apos;enregistrement. Il n&apos;y a pas assez d&apos;espace libre sur le disque.</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>Échec de l&apos;enregistrement. Le fichier dépasserait la taille permise par le disque ou le système.</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>Échec de l&apos;enregistrement. Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>Échec de l&apos;enregistrement. Un dossier du même nom gêne.</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>Échec de l&apos;enregistrement. Le nom du fichier dépasse la longueur permise par le système.</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>Échec de l&apos;enregistrement. Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>Échec de l&apos;enregistrement. Le projet est trop volumineux pour être enregistré en un seul paquet&#xa0;: ses tâches occupent %1, et un paquet contient au plus %2.</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>Échec de l&apos;enregistrement. Un texte du projet (les notes d&apos;une tâche, par exemple) dépasse ce qu&apos;un fichier peut contenir&#xa0;: au plus %1.</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>Échec de l&apos;enregistrement. La mémoire était insuffisante pour écrire le fichier. Rien n&apos;a été écrit, et le fichier existant est resté tel quel.</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>Échec de l&apos;enregistrement. Le plan compte %1 niveaux, et le XML de Microsoft Project s&apos;écrit pour %2 niveaux au plus. Haussez les tâches les plus profondes ou enregistrez le projet en paquet Tavloplan (.tlpx).</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>Définir la planification initiale</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>La planification initiale a été définie le %1.&lt;br/&gt; Voulez-vous vraiment remplacer les données de cette planification initiale&#xa0;?</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Aucune tâche sélectionnée.</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>Motif&#xa0;:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Premier plan&#xa0;:</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Chemin critique</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Afficher les tâches retardées</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>Nuance&#xa0;:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>Ignorer une fois</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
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
        <source>The dictionary %1 is missing.</source>
        <translation>Le dictionnaire %1 est manquant.</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>Les mots ajoutés au dictionnaire n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>Terminé, rien de suspect trouvé.</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>Absent du dictionnaire&#xa0;: </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Tavloplan is running already but does not answer. Close the running Tavloplan, or end it if it hangs, and start again.</source>
        <translation>Tavloplan est déjà en cours d&apos;exécution mais ne répond pas. Fermez le Tavloplan en cours, ou arrêtez-le s&apos;il est bloqué, puis relancez.</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>trop volumineux : il contient une valeur, un texte ou une balise de plus de %1 (les données d’une image, %2), ou une balise de plus de %3 attributs, le maximum que lit le programme</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>trop profond : ses éléments sont imbriqués sur plus de %1 niveaux, le maximum que lit le programme</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>trop volumineux : il dépasse %1, la taille maximale d’un fichier Microsoft Project XML</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>trop volumineux : il contient plus de %1 tâches, le maximum pour un fichier Microsoft Project XML de cette taille (%2, ou une pour %3 octets d’un fichier plus grand)</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>trop volumineux : ses parties autres que les tâches et les affectations contiennent plus de %1 éléments et textes, le maximum pour un fichier Microsoft Project XML de cette taille (%2, ou un pour %3 octets d’un fichier plus grand)</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>trop volumineux : une balise porte plus de %1 attributs, le maximum pour une balise de Microsoft Project XML</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>trop volumineux : sa partie document contient plus de %1 éléments, le maximum pour un paquet de cette taille (%2 par octet du paquet)</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>trop volumineux : sa partie document se décompresse en plus de %1 augmentés de %2 octets par octet compressé et de %3 par élément qu’elle contient, le maximum autorisé pour une partie</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>trop volumineux : sa partie document dépasse %1 une fois décompressée, le maximum pour une partie</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un pourcentage. Tapez un nombre de 0 à 100, par exemple 50.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>Les tâches du Presse-papiers n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>Le Presse-papiers contient plus de données qu&apos;un collage n&apos;en accepte (au plus %1 Mo).</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>Le Presse-papiers contient plus de tâches qu&apos;un collage n&apos;en accepte (au plus %1). Copiez-les et collez-les en plusieurs fois.</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>La mémoire est insuffisante pour coller ces tâches. Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>Le presse-papiers contient plus d’éléments qu’un seul collage n’en accepte (au plus %1 éléments et %2 valeurs d’attribut). Copiez-les et collez-les en plusieurs fois.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>Les tâches du presse-papiers sont écrites dans un encodage qui n’est pas lu (sont lus UTF-8, UTF-16, UTF-32 et les encodages latins sur un octet).</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>Le presse-papiers contient plus de valeurs d’attribut qu’un seul collage n’en accepte (au plus %1). Copiez-les et collez-les en plusieurs fois.</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>Les données du presse-papiers imbriquent leurs éléments sur plus de %1 niveaux, le maximum que lit le programme. Rien n’a été collé.</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>Les données du presse-papiers contiennent une valeur, un texte ou une balise de plus de %1, ou une balise de plus de %2 attributs, le maximum que lit le programme. Rien n’a été collé.</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>Périodicité de la tâche</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Équipe de nuit</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>Périodicité de la tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>Intervalle de périodicité&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>La planification de cette tâche ignore le calendrier des ressources</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Modèle de périodicité</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>Plage de périodicité</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>Planifier cette tâche dans tous les calendriers</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>Affecter une ressource</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Priorité %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Jalon</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>Afficher aussi la barre</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>Afficher le chemin critique</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Afficher les tâches retardées</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avancement&#xa0;:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Nom de tâche en double&#xa0;! &lt;br/&gt;Voulez-vous quand même utiliser ce nom de tâche en double&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Définir des rappels</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Vérifiez que la tâche précédente est terminée.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Modifier les ressources</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>Ajouter le texte à l&apos;intérieur</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>Ajouter le texte après</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connecteur</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Épaisseur du trait&#xa0;:</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>Arrondi des angles&#xa0;:</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Affaires</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>Rêve</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>Temps qui passe</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Ensoleillé</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>Vivant</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Grâce</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>Avis de mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Une nouvelle version de Tavlo Sketch (V%1) est disponible. Voir l&apos;&lt;a href = &quot;%2&quot;&gt;historique des versions&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>Aucun filigrane</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>Filigrane image</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>Filigrane texte</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>Choisir une image...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>URGENT</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>CONFIDENTIEL</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIE</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>NE PAS COPIER</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BROUILLON</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>PERSONNEL</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>SPÉCIMEN</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>TRÈS SECRET</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>PRESSANT</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>Semi-transparent</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>Autres couleurs</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Filigrane (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Correspondance de Quillfern Tavloplan vers Word</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Correspondance de Word vers Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
</context>
<context>
    <name>XLSDataEngine</name>
    <message>
        <source>There is no project or no file name to export to.</source>
        <translation>Il n&apos;y a pas de projet ou pas de nom de fichier pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>Le projet compte plus de lignes qu&apos;une feuille Excel 97-2003 n&apos;en contient (65 535). Enregistrez-le plutôt en classeur Excel (.xlsx).</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» n&apos;a pas pu être ajoutée au classeur.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>Tâche de niveau %1</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Prédécesseurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu comme classeur Excel 97-2003 (.xls)&#xa0;: il est absent ou endommagé.</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Il n&apos;y a aucun fichier à ouvrir.</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>Il n&apos;y a pas de projet ou pas de fichier à importer.</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>Il n&apos;y a pas de projet ou pas de dossier pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>Le classeur n&apos;a pas pu être écrit dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>La partie %1 de «&#xa0;%2&#xa0;» est illisible&#xa0;: elle est endommagée, n&apos;est pas du texte XML, ou se décompresse au-delà des %3 Mio que cette importation lit dans un classeur.</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>La partie %1 de «&#xa0;%2&#xa0;» contient une valeur ou un texte de plus de %3 Mio, la limite que cette importation lit d&apos;un seul tenant, ou une balise de plus de %4 attributs.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas un classeur Excel (.xlsx)&#xa0;: il est absent, endommagé ou sans partie classeur.</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>La partie classeur de «&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>Les relations du classeur «&#xa0;%1&#xa0;» sont illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>Le classeur «&#xa0;%1&#xa0;» cite une feuille qu&apos;il ne contient pas.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>Le classeur «&#xa0;%1&#xa0;» cite une partie hors de son paquet.</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>Les chaînes partagées de «&#xa0;%1&#xa0;» sont illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>La feuille %1 de «&#xa0;%2&#xa0;» est absente.</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>un numéro de ligne hors limites</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>plus de texte dans ses cellules que cette importation n&apos;en lit pour un classeur de cette taille</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>plus de %1 cellules, au-delà de ce que lit cette importation</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>La feuille %1 de «&#xa0;%2&#xa0;» est illisible&#xa0;: %3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>Il n&apos;y a pas de projet dans lequel importer.</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>les déclarations de type de document ne sont pas acceptées</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>plus de %1 déclarations d&apos;espaces de noms actives, là où les classeurs n&apos;en déclarent que quelques-unes</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>La partie %1 de « %2 » est illisible : %3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>Le classeur «&#xa0;%1&#xa0;» est endommagé&#xa0;: il nomme la partie %2, qui manque dans son archive.</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>Les styles de «&#xa0;%1&#xa0;» sont illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>la cellule %1%2 renvoie à la chaîne partagée %3, que le classeur ne contient pas (il en contient %4)&#xa0;: le fichier est endommagé</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>des éléments imbriqués sur plus de %1 niveaux, là où les classeurs n&apos;en imbriquent que quelques-uns</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>La partie %1 de « %2 » se décompresse en plus de %3 augmentés de %4 octets par octet compressé et de %5 par élément qu’elle contient, le maximum autorisé pour une partie.</translation>
    </message>
</context>
</TS>
